/*
 * Draws the review page of a card sequence question: the row to rebuild at the top and one row of
 * tapped cards for each player. setQuestionData and setAnswers both read their dictionaries
 * through checked parsers and pass the picture ids to createObjects, which lays the cards side by
 * side. The node it returns for the last card tells setAnswers where to place the mark.
 */
#include "round/puzzles/cardsequence/CardSequenceReviewWindow.h"

#include <string>

#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/cardsequence/CardSequenceQuestion.h"

namespace {
constexpr const char* kCardPicture = "zx-memorysequence-animalbg0.png";
constexpr size_t kLongestAnswer = 8;
constexpr int kMarkZ = 5;

/// The player's taps as card ids; none for an answer that has no readable row.
std::optional<std::vector<int>> sequenceOf(const eng::Dictionary* answer) {
    if (!answer) return std::nullopt;
    // The lower limit of 1 makes an empty sequence count as no answer.
    return RecordFields::integers(RecordFields::member(PuzzleRecords::toJson(answer), "sequence"), 1, kLongestAnswer, 1,
                                  CardSequenceQuestion::kPictures);
}
}  // namespace

eng::Ref<CardSequenceReviewWindow> CardSequenceReviewWindow::create() {
    eng::Ref<CardSequenceReviewWindow> window{new CardSequenceReviewWindow};
    return window->init() ? window : nullptr;
}

bool CardSequenceReviewWindow::init() {
    if (!ReviewQuestionTypeA::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

eng::Node* CardSequenceReviewWindow::createObjects(const std::vector<int>& ids, eng::Node* layer, float y) {
    // Only measured, not shown: fitRow needs the card width before any card is placed. If the
    // picture cannot be loaded, the width is 0.
    auto sample = eng::Sprite::create(kCardPicture);
    const float width = sample ? sample->getContentSize().width : 0;
    const float windowWidth = windowSize().width;
    const Row row = fitRow(static_cast<int>(ids.size()), width, 1, windowWidth);
    float x = row.startX;
    eng::Node* last = nullptr;
    for (const int id : ids) {
        auto card = eng::Sprite::create(kCardPicture);
        // An empty sprite stands in for a card whose background is missing, so the face and the
        // picture still have a parent.
        if (!card) card = eng::Sprite::create();
        const eng::Vec2 middle{card->getContentSize().width / 2, card->getContentSize().height / 2};
        // The face is added before the weight picture, so the picture is drawn on top of it.
        for (const std::string& picture :
             {std::string("zx-memorysequence-animalbg01.png"), "weight-" + std::to_string(id) + ".png"}) {
            if (auto child = eng::Sprite::create(picture)) {
                child->setPosition(middle);
                card->addChild(child);
            }
        }
        card->setScale(row.scale);
        // x is the left edge of the next card, while the position is its centre. With x = 100, a
        // scale of 0.5 and a width of 80, the card is centred at 120 and the next one starts at
        // 140.
        card->setPosition(x + row.scale * width / 2, y);
        layer->addChild(card);
        last = card.get();
        x += row.scale * width;
    }
    return last;
}

void CardSequenceReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                               const eng::Dictionary* invitedAnswer) {
    // Comes before the question is read, so the page has its frame even if the question is
    // unreadable and no row is drawn.
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<CardSequenceQuestion> sequence = PuzzleRecords::read<CardSequenceQuestion>(question);
    if (!sequence) return;
    auto layer = eng::Layer::create();
    layer->setScale(0.9f);
    layer->setPosition(0, 0);
    getQuestionLayer()->addChild(layer, 0, kQuestionRowTag);
    createObjects(sequence->row, layer, 0.782f * windowSize().height);
}

// Handles each player separately, so an unreadable answer from one does not keep the other's row
// from being drawn. The question is not used: the taps are shown as recorded, and the tick or
// cross comes from isCorrect on the answer.
void CardSequenceReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                          const eng::Dictionary* invitedAnswer) {
    const float height = windowSize().height;
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        const std::optional<std::vector<int>> taps = sequenceOf(answer);
        if (!taps) {
            if (unavailable(initiater, nullptr)) showUnavailable(initiater);
            continue;
        }
        auto layer = eng::Layer::create();
        layer->setPosition(0, 0);
        // Each row gets its own layer and tag, which lets the two players' rows be told apart on
        // the page.
        getPage()->addChild(layer, 0, initiater ? kInitiaterRowTag : kInvitedRowTag);
        eng::Node* last = createObjects(*taps, layer, (initiater ? 0.505f : 0.215f) * height);
        const bool correct = isCorrect(answer, false);
        // The last card's position is relative to this layer, so the mark is given the same layer
        // and lines up with the card.
        if (last) showMark(layer, last->getPosition(), last->getContentSize().height, correct, kMarkZ);
        highlightDPFrame(initiater, correct);
    }
}
