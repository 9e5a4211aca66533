/*
 * Draws a card sequence question, converts it to and from its JSON record and judges picks against
 * its row. The complexity from complexityForCounter selects an entry in the two tables, which set
 * the number of options and the row's length. Every row entry is one of the options, a rule that
 * generate keeps by construction and fromRecord checks.
 */
#include "round/puzzles/cardsequence/CardSequenceQuestion.h"

#include <algorithm>

#include "round/puzzles/RecordFields.h"

namespace {
constexpr int kOptionsByComplexity[] = {4, 7, 8};
constexpr int kRowByComplexity[] = {3, 4, 5};

bool oneOf(int value, const int (&allowed)[3]) {
    return std::find(std::begin(allowed), std::end(allowed), value) != std::end(allowed);
}
}  // namespace

int CardSequenceQuestion::complexityForCounter(int counter) {
    if (counter <= 8) return 0;
    return counter <= 25 ? 1 : 2;
}

CardSequenceQuestion CardSequenceQuestion::generate(int complexity, PuzzleRandom random) {
    // Keeps the table lookups below in range for any argument.
    complexity = std::clamp(complexity, 0, 2);
    std::vector<int> pictures;
    for (int id = 1; id <= kPictures; ++id)
        pictures.push_back(id);
    CardSequenceQuestion question;
    for (int i = 0; i < kOptionsByComplexity[complexity]; ++i) {
        const auto index = static_cast<size_t>(random.below(static_cast<int>(pictures.size())));
        question.options.push_back(pictures[index]);
        // Removing each drawn picture keeps the options distinct; at most 8 of the 25 are taken.
        pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const int length = kRowByComplexity[complexity];
    question.row.assign(question.options.begin(), question.options.begin() + length);
    // On heads one slot is copied over another: the row 4, 9, 2 with source 0 and target 2 becomes
    // 4, 9, 4, while 2 stays among the options as a decoy. If both draws give the same slot, the
    // row does not change.
    if (random.coin()) {
        const auto source = static_cast<size_t>(random.below(length));
        const auto target = static_cast<size_t>(random.below(length));
        question.row[target] = question.row[source];
    }
    return question;
}

std::optional<CardSequenceQuestion> CardSequenceQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<int>> options =
        RecordFields::integers(RecordFields::member(record, "options"), 4, 8, 1, kPictures);
    std::optional<std::vector<int>> row =
        RecordFields::integers(RecordFields::member(record, "correctoptions"), 3, 5, 1, kPictures);
    if (!options || !row || !RecordFields::distinct(*options)) return std::nullopt;
    // The range check above also lets 5 and 6 options through; this one refuses them.
    if (!oneOf(static_cast<int>(options->size()), kOptionsByComplexity)) return std::nullopt;
    for (const int id : *row)
        if (std::find(options->begin(), options->end(), id) == options->end()) return std::nullopt;
    return CardSequenceQuestion{std::move(*options), std::move(*row)};
}

Json::Value CardSequenceQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Memory";
    record["subtype"] = "CardSequence";
    record["options"] = RecordFields::decimalTexts(options);
    record["correctoptions"] = RecordFields::decimalTexts(row);
    return record;
}

Verdict CardSequenceQuestion::judge(const std::vector<int>& picks) const {
    // The size is tested first, because std::equal would read past the end of the row if there
    // were more picks. For the row 4, 9, 2 the picks 4, 9 are Pending and 4, 2 are Wrong; no picks
    // at all are Pending.
    if (picks.size() > row.size() || !std::equal(picks.begin(), picks.end(), row.begin())) return Verdict::Wrong;
    return picks.size() == row.size() ? Verdict::Right : Verdict::Pending;
}
