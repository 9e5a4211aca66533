/*
 * Draws a bubbles question, turns it into a record and back, and judges taps against it. Numbers
 * are kept as the texts shown, and getNumberOfString gives their values wherever they are
 * compared, so words and digits sort together. A record read back is held to the same barred
 * values and to distinct values, which lets taps be matched by text alone.
 */
#include "round/puzzles/bubbles/BubblesQuestion.h"

#include <algorithm>
#include <cstdlib>

#include "round/puzzles/RecordFields.h"

namespace {

struct BubbleLevel {
    int bubbles;
    int top;  // values are drawn from 1 to top
    int negatives;
};
// A row must offer at least as many permitted values as bubbles, or generate would never finish:
// 1-10 without 6 and 9 leaves eight for four bubbles.
constexpr BubbleLevel kLevels[] = {{4, 10, 0}, {5, 20, 0}, {6, 100, 2}, {7, 100, 4}};
constexpr const char* kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

}  // namespace

int BubblesQuestion::levelForCounter(int counter) {
    if (counter <= 4) return 0;
    if (counter <= 9) return 1;
    return counter <= 14 ? 2 : 3;
}

bool BubblesQuestion::isBarred(int value) {
    // The sign is dropped first, so -6 is barred like 6.
    switch (std::abs(value)) {
        case 6:
        case 9:
        case 66:
        case 69:
        case 86:
        case 96:
        case 98:
        case 99:
            return true;
        default:
            return false;
    }
}

BubblesQuestion BubblesQuestion::generate(int bubbleLevel, bool ascending, PuzzleRandom random) {
    const BubbleLevel& level = kLevels[std::clamp(bubbleLevel, 0, 3)];
    BubblesQuestion question;
    question.ascending = ascending;
    std::vector<int> values;
    int negatives = 0;
    while (static_cast<int>(values.size()) < level.bubbles) {
        int value = random.between(1, level.top);
        if (isBarred(value)) continue;
        bool negative = false;
        if (negatives < level.negatives) {
            const uint32_t draw = random.next();
            // True for 7 of every 15 values, so a question may end with fewer negatives than its
            // level allows.
            if (draw % 3 == 0 || draw % 5 == 0) {
                value = -value;
                negative = true;
                ++negatives;
            }
        }
        // Values are compared with their sign, so 5 and -5 may both appear. A rejected negative
        // gives its place in the allowance back.
        if (std::find(values.begin(), values.end(), value) != values.end()) {
            if (negative) --negatives;
            continue;
        }
        values.push_back(value);
        // The word draw is made only for 1-9, which also keeps the index into kWords within its
        // nine entries.
        const bool word = value >= 1 && value <= 9 && random.below(3) == 0;
        question.numbers.push_back(word ? kWords[value - 1] : std::to_string(value));
    }
    return question;
}

std::optional<int> BubblesQuestion::getNumberOfString(std::string_view text) {
    for (int i = 0; i < 9; ++i)
        if (text == kWords[i]) return i + 1;
    return RecordFields::integerText(text);
}

std::optional<BubblesQuestion> BubblesQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<std::string>> numbers =
        RecordFields::texts(RecordFields::member(record, "numbers"), 4, 7);
    if (!numbers) return std::nullopt;
    std::vector<int> values;
    for (const std::string& text : *numbers) {
        const std::optional<int> value = getNumberOfString(text);
        if (!value || *value == 0 || std::abs(*value) > 100 || isBarred(*value)) return std::nullopt;
        values.push_back(*value);
    }
    // Values are compared, not texts, so "three" beside "3" is refused.
    if (!RecordFields::distinct(values)) return std::nullopt;
    BubblesQuestion question{std::move(*numbers), std::nullopt};
    const Json::Value& order = RecordFields::member(record, "is-ascending");
    // A mistyped flag reads as 0, descending.
    if (!order.isNull()) question.ascending = RecordFields::integer(order).value_or(0) != 0;
    return question;
}

Json::Value BubblesQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Logic";
    record["subtype"] = "NumberOrder";
    record["numbers"] = RecordFields::textArray(numbers);
    if (ascending) record["is-ascending"] = *ascending ? "1" : "0";
    return record;
}

std::vector<std::string> BubblesQuestion::tapOrder(bool ascendingOrder) const {
    std::vector<std::string> order = numbers;
    // "three", "-7" and "12" become "-7", "three", "12" when ascending.
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
        const int va = getNumberOfString(a).value_or(0);
        const int vb = getNumberOfString(b).value_or(0);
        return ascendingOrder ? va < vb : va > vb;
    });
    return order;
}

Verdict BubblesQuestion::judge(const std::vector<std::string>& taps, bool ascendingOrder) const {
    const std::vector<std::string> order = tapOrder(ascendingOrder);
    // The size test must come first, since std::equal reads as many entries of order as there are
    // taps. With the order 2, 5, 8, 11, the taps 2, 5 are pending and 2, 8 are wrong.
    if (taps.size() > order.size() || !std::equal(taps.begin(), taps.end(), order.begin())) return Verdict::Wrong;
    return taps.size() == order.size() ? Verdict::Right : Verdict::Pending;
}
