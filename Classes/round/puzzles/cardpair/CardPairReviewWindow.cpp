/*
 * Shows the question's pairs face up on a half-size board and leaves the players' results to
 * showVerdicts. The question holds pictures but no cells, so the places are drawn at random each
 * time the board is built and need not match those seen in play.
 */
#include "round/puzzles/cardpair/CardPairReviewWindow.h"

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/cardpair/CardPairQuestion.h"

namespace {
constexpr int kRows = 3, kColumns = 4, kCells = kRows * kColumns;
// Heights of the cells as fractions of the short design's 960 points; alternate columns sit slightly higher.
constexpr std::array<float, kCells> kCellHeights = {0.27f,    0.3016f,  0.27f,   0.3016f, 0.49916f, 0.53083f,
                                                    0.49916f, 0.53083f, 0.7283f, 0.76f,   0.7283f,  0.76f};
}  // namespace

eng::Ref<CardPairReviewWindow> CardPairReviewWindow::create() {
    eng::Ref<CardPairReviewWindow> window{new CardPairReviewWindow};
    return window->init() ? window : nullptr;
}

bool CardPairReviewWindow::init() {
    if (!ReviewQuestionTypeB::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

void CardPairReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                           const eng::Dictionary* invitedAnswer) {
    // Comes before the record is read, so the frame appears even when the question gives no board.
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<CardPairQuestion> cards = PuzzleRecords::read<CardPairQuestion>(question);
    if (!cards) return;
    const eng::Size size = windowSize();
    auto board = eng::Layer::create();
    board->setScale(0.5f);
    board->setPosition(0, 0.18f * size.height);
    getQuestionLayer()->addChild(board, 1);

    std::array<bool, kCells> taken{};
    int placed = 0;
    for (const int id : cards->cards) {
        // The bound on placed matters because the search below would never end on a full board.
        // Four pairs fill 8 of the 12 cells.
        for (int copy = 0; copy < 2 && placed < kCells; ++copy, ++placed) {
            int cell = 0;
            do {
                const int row = static_cast<int>(eng::random().next() % kRows);
                const int column = static_cast<int>(eng::random().next() & 3u);
                cell = row * kColumns + column;
            } while (taken[static_cast<size_t>(cell)]);
            taken[static_cast<size_t>(cell)] = true;
            auto card = eng::Sprite::create("mp-card2.png");
            // The cell stays taken and the count goes on, so a missing picture leaves a gap and
            // the loop still ends.
            if (!card) continue;
            if (auto face = eng::Sprite::create("weight-" + std::to_string(id) + ".png")) {
                face->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
                card->addChild(face);
            }
            const int column = cell % kColumns;
            // Positions are in the board's own units, before its scale of 0.5. With a width of
            // 640, column 0 lies at 80 and column 3 at 560; a height of 0.27 gives 259.2 - 50 =
            // 209.2.
            card->setPosition((static_cast<float>(column) + 0.5f) * size.width / kColumns,
                              kCellHeights[static_cast<size_t>(cell)] * 960 - 50);
            board->addChild(card);
        }
    }
}

void CardPairReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                      const eng::Dictionary* invitedAnswer) {
    // No cards are drawn per player; both answers go straight to the shared verdict display.
    showVerdicts(initiaterAnswer, invitedAnswer, false);
}
