/*
 * Draws the two kinds of row on the page from stored records. bubbleRow reads the question's
 * texts, drops repeated values and sorts them, while tapsOf keeps an answer's texts in their
 * stored order. setQuestionData and setAnswers turn those lists into bubbles through bubbleFor,
 * spaced by the scale and start that fitRow returns. Both rows rely on
 * BubblesQuestion::getNumberOfString to tell which texts stand for a number.
 */
#include "round/puzzles/bubbles/NumberOrderReviewWindow.h"

#include <algorithm>
#include <utility>

#include "engine/render/LabelTTF.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/bubbles/BubblesQuestion.h"

namespace {
// Upper limit handed to RecordFields::texts for the question's row and the players' rows alike,
// with 1 as the lower one.
constexpr size_t kMostTaps = 7;
constexpr int kMarkZ = 5;
constexpr eng::Color3B kNumberBlue{62, 189, 255};

/// The player's taps; none for an answer without a row of texts the bubbles can show.
std::optional<std::vector<std::string>> tapsOf(const eng::Dictionary* answer) {
    if (!answer) return std::nullopt;
    auto taps = RecordFields::texts(RecordFields::member(PuzzleRecords::toJson(answer), "sequence"), 1, kMostTaps);
    if (!taps) return std::nullopt;
    // One text without a number rejects the whole answer, unlike bubbleRow, which leaves out just
    // that text. A row with a gap would misstate what the player tapped.
    for (const std::string& tap : *taps)
        if (!BubblesQuestion::getNumberOfString(tap)) return std::nullopt;
    return taps;
}
/// One text for each value of the question's "numbers" (the first text of that value), in order of value; none
/// without "numbers". A record from another device may hold a value twice ("eight" and "8"): it shows once.
std::optional<std::vector<std::string>> bubbleRow(const eng::Dictionary* question, bool ascending) {
    if (!question) return std::nullopt;
    const auto texts =
        RecordFields::texts(RecordFields::member(PuzzleRecords::toJson(question), "numbers"), 1, kMostTaps);
    if (!texts) return std::nullopt;
    std::vector<std::pair<int, std::string>> row;
    for (const std::string& text : *texts) {
        const std::optional<int> value = BubblesQuestion::getNumberOfString(text);
        // An empty value equals no stored number, so shown stays false for it and the test of
        // value below is what drops it. With "8", "eight" and "3", the second text finds 8 already
        // in the row and is skipped; ascending order then gives "3", "8".
        const bool shown =
            std::any_of(row.begin(), row.end(), [&](const auto& bubble) { return bubble.first == value; });
        if (value && !shown) row.emplace_back(*value, text);
    }
    std::stable_sort(row.begin(), row.end(),
                     [&](const auto& a, const auto& b) { return ascending ? a.first < b.first : a.first > b.first; });
    std::vector<std::string> ordered;
    // The binding is a non-const reference, so the texts are moved out of row, which is not used
    // again.
    for (auto& [value, text] : row)
        ordered.push_back(std::move(text));
    return ordered;
}
}  // namespace

eng::Ref<NumberOrderReviewWindow> NumberOrderReviewWindow::create() {
    eng::Ref<NumberOrderReviewWindow> window{new NumberOrderReviewWindow};
    return window->init() ? window : nullptr;
}

bool NumberOrderReviewWindow::init() {
    if (!ReviewQuestionTypeA::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

eng::Ref<eng::Node> NumberOrderReviewWindow::bubbleFor(const std::string& text) const {
    auto picture = eng::Sprite::create(kBubblePicture);
    const eng::Size size = picture ? picture->getContentSize() : eng::Size{};
    // An empty sprite serves as the parent, so that scaling or placing it carries label and
    // picture together. It gets the picture's size because the children are centred by half of
    // that size.
    auto bubble = eng::Sprite::create();
    bubble->setContentSize(size);
    auto label = eng::LabelTTF::create(text, "Grobold.ttf", 50);
    label->setColor(kNumberBlue);
    label->setPosition(size.width / 2, size.height / 2);
    const float labelWidth = label->getContentSize().width;
    // A wide label shrinks to leave 10 points of the width free: on a bubble 100 wide, a label of
    // 120 is scaled by 90 / 120 = 0.75. A narrower one keeps its scale.
    if (labelWidth > size.width - 10 && labelWidth > 0) label->setScale((size.width - 10) / labelWidth);
    bubble->addChild(label);
    if (picture) {
        picture->setPosition(size.width / 2, size.height / 2);
        bubble->addChild(picture, 1);
    }
    return bubble;
}

void NumberOrderReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                              const eng::Dictionary* invitedAnswer) {
    const std::optional<std::vector<std::string>> texts = bubbleRow(question, m_ascending);
    // The skeleton is set up before the early return, so the page still has its frame when the
    // question cannot be read.
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    if (!texts) return;
    const eng::Size size = windowSize();
    auto layer = eng::Layer::create();
    layer->setPosition(0, 0);
    getQuestionLayer()->addChild(layer, 0, kQuestionRowTag);
    auto sample = eng::Sprite::create(kBubblePicture);
    const float width = sample ? sample->getContentSize().width : 0;
    const Row row = fitRow(static_cast<int>(texts->size()), width, 0.8f, size.width);
    // x is the left edge of the next bubble and the position is its middle. With a start of 40, a
    // scale of 0.8 and a width of 100, the middles fall at 80, 160 and 240.
    float x = row.startX;
    for (const std::string& text : *texts) {
        auto bubble = bubbleFor(text);
        bubble->setScale(row.scale);
        bubble->setPosition(x + row.scale * width / 2, 0.754f * size.height);
        layer->addChild(bubble);
        x += row.scale * width;
    }
}

void NumberOrderReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                         const eng::Dictionary* invitedAnswer) {
    const eng::Size size = windowSize();
    auto sample = eng::Sprite::create(kBubblePicture);
    const eng::Size bubbleSize = sample ? sample->getContentSize() : eng::Size{};
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        const std::optional<std::vector<std::string>> taps = tapsOf(answer);
        if (!taps) {
            // A side without a readable row gets at most the notice, and the loop goes on, so one
            // player's bad record does not hide the other's row.
            if (unavailable(initiater, nullptr)) showUnavailable(initiater);
            continue;
        }
        auto layer = eng::Layer::create();
        layer->setPosition(0, (initiater ? 0.38f : 0.09f) * size.height);
        getAnswerLayer(initiater)->addChild(layer, 0, initiater ? kInitiaterRowTag : kInvitedRowTag);
        const Row row = fitRow(static_cast<int>(taps->size()), bubbleSize.width, 1, size.width);
        float x = row.startX;
        eng::Node* last = nullptr;
        for (const std::string& tap : *taps) {
            auto bubble = bubbleFor(tap);
            bubble->setScale(row.scale);
            bubble->setPosition(x + row.scale * bubbleSize.width / 2, bubbleSize.height);
            // The tag is the number itself. tapsOf has already turned away texts without one, so 0
            // is a mere fallback.
            bubble->setTag(BubblesQuestion::getNumberOfString(tap).value_or(0));
            layer->addChild(bubble);
            // The raw pointer outlives the loop's own reference and depends on the layer holding
            // its children.
            last = bubble.get();
            x += row.scale * bubbleSize.width;
        }
        // The verdict comes from the answer record; the taps are not compared with the question,
        // whose parameter is unnamed here.
        const bool correct = isCorrect(answer, false);
        if (last) showMark(layer, last->getPosition(), bubbleSize.height, correct, kMarkZ);
        highlightDPFrame(initiater, correct);
    }
}
