// The picture puzzle screen: filling the holes in any order, a wrong piece after a right one, the hint, a replayed
// question, and resuming a save.

#include "Classes/round/puzzles/PuzzleScreenFixture.h"
#include "round/puzzles/picture/PuzzleLayer.h"

namespace {

// Drives the screen through its own calls instead of taps, and reads the outcome from the record
// it would save.
class PuzzleLayerTest : public PuzzleScreenTest {
protected:
    // Without questions the screen makes its own; with a list it starts on the first one given,
    // whatever the level.
    PuzzleLayer* open(const eng::Array* questions = nullptr) {
        windows().showPuzzleWindow(nullptr, questions, kTransitionOverlay);
        return pastRoundStart<PuzzleLayer>();
    }
    // A failed assertion here ends this helper, not the test that called it, so later lines of
    // that test still run.
    void place(PuzzleLayer* screen, int cell) {
        eng::MenuItem* item = screen->piece(cell);
        ASSERT_NE(item, nullptr) << cell;
        ASSERT_TRUE(item->isVisible()) << cell;
        screen->optionSelected(item);
    }
    const eng::Dictionary* answer(PuzzleLayer* screen) { return screen->savedRoundRecord()->dictForKey("currAnswer"); }
    // Id and cells are stored as decimal text under the keys a question record uses, so the
    // question is read like a real one.
    static eng::Ref<eng::Dictionary> picture(int id, const std::vector<int>& holes, const std::vector<int>& decoys) {
        auto q = eng::Dictionary::create();
        q->setText(std::to_string(id), "puzzle_id");
        q->setObject(PuzzleScreen::decimalTexts(holes), "correct_options");
        q->setObject(PuzzleScreen::decimalTexts(decoys), "incorrect_options");
        return q;
    }
    // A piece that no longer exists counts as hidden, the same as one that is still there but
    // invisible.
    static int visiblePieces(PuzzleLayer* screen, const std::vector<int>& cells) {
        int shown = 0;
        for (int cell : cells)
            shown += screen->piece(cell) && screen->piece(cell)->isVisible();
        return shown;
    }
};

TEST_F(PuzzleLayerTest, TheHolesFillInAnyOrderAndTheLastOneJudges) {
    PuzzleLayer* screen = open(opponent({picture(5, {3, 12}, {0, 1, 2, 4})}).get());
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->hole(3), nullptr);
    place(screen, 12);
    EXPECT_EQ(screen->hole(12), nullptr) << "a right piece fills its hole";
    EXPECT_EQ(text(answer(screen), "correct"), "(none)") << "judged only at the last hole";
    place(screen, 3);
    EXPECT_EQ(text(answer(screen), "correct"), "1");
    // The record keeps the order of the tries, 12 before 3, not the order of the cells.
    EXPECT_EQ(texts(answer(screen), "pieces_tried"), decimal({12, 3}));
    EXPECT_EQ(screen->score(), 30);
    // Long enough for the verdict to pass and the next question to come up. The given list held
    // one question, so the second is generated.
    frames(0.6f);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->question().holes.size(), 1u) << "a fresh question at level 0 has one hole";
    EXPECT_EQ(screen->question().decoys.size(), 3u);
}

TEST_F(PuzzleLayerTest, AWrongPieceAfterARightOneEndsTheQuestion) {
    PuzzleLayer* screen = open(opponent({picture(34, {3, 12}, {0, 1, 2, 4})}).get());
    ASSERT_NE(screen, nullptr);
    place(screen, 3);
    place(screen, 1);
    EXPECT_EQ(text(answer(screen), "correct"), "0");
    EXPECT_EQ(texts(answer(screen), "pieces_tried"), decimal({3, 1}));
    // The right piece placed first earns nothing by itself.
    EXPECT_EQ(screen->score(), 0);
}

TEST_F(PuzzleLayerTest, TheHintTakesAwayHalfThePiecesAllOfThemWrong) {
    economy(100, true);
    PuzzleLayer* screen = open(opponent({picture(2, {3, 12}, {0, 1, 2, 4})}).get());
    ASSERT_NE(screen, nullptr);
    screen->powerUpSelected(screen->powerUpMenu()->getChildByTag<eng::MenuItem>(Category::kHintButtonTag));
    // Six pieces are on offer, so the hint removes three. All three come from the four decoys,
    // which leaves one decoy and both hole pieces.
    EXPECT_EQ(visiblePieces(screen, {0, 1, 2, 4}), 1);
    EXPECT_EQ(visiblePieces(screen, {3, 12}), 2);
}

TEST_F(PuzzleLayerTest, AResumeAsksAnOpenQuestionAgainAndGoesOnAfterAJudgedOne) {
    PuzzleLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // A copy, because the screen that owns the question is left before the two are compared.
    const PictureQuestion first = screen->question();
    auto saved = screen->savedRoundRecord();
    leave();
    windows().resumePuzzleWindow(nullptr, saved.get(), nullptr, kTransitionOverlay);
    screen = running<PuzzleLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->question(), first);
    // A generated question at level 0 has a single hole, so this one piece is enough to have it
    // judged, and the save taken next holds a finished question.
    place(screen, first.holes.front());
    auto judged = screen->savedRoundRecord();
    leave();
    windows().resumePuzzleWindow(nullptr, judged.get(), nullptr, kTransitionOverlay);
    screen = running<PuzzleLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->score(), 30);
}

}  // namespace
