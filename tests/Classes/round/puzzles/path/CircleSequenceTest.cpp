// The path screen by touches: a whole trace, the ways a trace goes wrong, the hint, and resuming a save.

#include "Classes/round/puzzles/PuzzleScreenFixture.h"
#include "round/puzzles/path/CircleSequence.h"

namespace {

// Opens the path screen, traces cells on it with a simulated finger and reads the recorded answer.
// The tests build on trace(), which needs a question that is still being revealed or is open for
// tracing.
class CircleSequenceTest : public PuzzleScreenTest {
protected:
    // Without a list of questions the screen makes its own paths; with one, the opponent's are
    // played first.
    CircleSequence* open(const eng::Array* questions = nullptr) {
        windows().showCircleSequenceWindow(nullptr, questions, kTransitionOverlay);
        return pastRoundStart<CircleSequence>();
    }
    /// Waits for the reveal, then traces the given cells with one finger; lifts it when asked.
    void trace(CircleSequence* screen, const std::vector<int>& cells, bool lift = true) {
        // The reveal takes longer for longer paths, so the wait grows with them: 0.3 for each cell
        // and a little over, 1.6 for five cells.
        frames(0.3f * static_cast<float>(screen->path().cells.size()) + 0.1f);
        // A failed ASSERT leaves just this helper, not the test that called it, so later checks in
        // the test still run and may fail too.
        ASSERT_TRUE(screen->isTracing());
        // The finger goes down on the first cell and is dragged to the others without lifting,
        // because lifting early ends the question. The list must hold at least one cell.
        auto finger = down(screen->circle(cells.front())->getPosition());
        for (size_t i = 1; i < cells.size(); ++i)
            drag(finger.get(), screen->circle(cells[i])->getPosition(), 4);
        if (lift) up(finger.get());
    }
    const eng::Dictionary* answer(CircleSequence* screen) {
        return screen->savedRoundRecord()->dictForKey("currAnswer");
    }
};

TEST_F(CircleSequenceTest, TracingThePathScoresAndTheNextPathFollows) {
    CircleSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    const std::vector<int> cells = screen->path().cells;
    ASSERT_EQ(cells.size(), 5u) << "a first question has 5 cells";
    trace(screen, cells);
    EXPECT_EQ(screen->score(), 30);
    EXPECT_EQ(text(answer(screen), "correct"), "1");
    // The touched cells are recorded in order as decimal texts, the same form the path itself has
    // in a record.
    EXPECT_EQ(texts(answer(screen), "nodes_tried"), decimal(cells));
    frames(0.6f);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->path().cells.size(), 5u);
}

TEST_F(CircleSequenceTest, TheLevelRisesAfterThePointsAndThePathGrows) {
    CircleSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    // The level rises after the second path has been scored, so that path still earns 30 and the
    // third, with its extra cell, earns 60: 30 + 30 + 60 = 120.
    const int expected[][2] = {{5, 30}, {5, 60}, {6, 120}};  // cells, score after the trace
    for (const auto& [cells, score] : expected) {
        ASSERT_EQ(screen->path().cells.size(), static_cast<size_t>(cells));
        trace(screen, screen->path().cells);
        EXPECT_EQ(screen->score(), score);
        // The next path has to be up before the loop reads its length.
        frames(0.6f);
    }
}

TEST_F(CircleSequenceTest, WrongTracesEndTheQuestionAsWrongAndAreRecordedSo) {
    struct Case {
        const char* name;
        std::vector<size_t> steps;  // indexes into the path; 99 is a cell off the path
        bool lift;
        size_t recorded;
    } cases[] = {
        {"lifted after two cells", {0, 1}, true, 2},
        {"a cell off the path", {0, 99}, false, 2},
        {"back to a traced cell", {0, 1, 0}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircleSequence* screen = open();
        ASSERT_NE(screen, nullptr);
        const std::vector<int> path = screen->path().cells;
        std::vector<int> cells;
        for (size_t step : c.steps) {
            if (step != 99) {
                cells.push_back(path[step]);
                continue;
            }
            // Takes the lowest numbered neighbour of the first cell that is not the second one.
            // Even a corner has three neighbours, so one is found. It may come later on the path,
            // but as the second cell touched it is wrong all the same.
            for (int cell = 0; cell < 16; ++cell)
                if (cell != path[1] && cell != path[0] && PathQuestion::adjacent(cell, path[0])) {
                    cells.push_back(cell);
                    break;
                }
        }
        trace(screen, cells, c.lift);
        EXPECT_EQ(text(answer(screen), "correct"), "0");
        EXPECT_EQ(texts(answer(screen), "nodes_tried").size(), c.recorded);
        EXPECT_EQ(screen->score(), 0);
        EXPECT_FALSE(screen->isTracing());
        // One more touch after the verdict, which must not bring the streak back.
        if (!c.lift) up(down({1, 1}));
        EXPECT_EQ(screen->streak(), 0);
        // Closes the round so that the next case opens a fresh one.
        leave();
    }
}

TEST_F(CircleSequenceTest, TheOpponentsPathsComeFirstAndABrokenOneIsReplaced) {
    auto good = eng::Dictionary::create();
    // A diagonal from corner to corner of the 4 by 4 grid, then one step left: five cells, each
    // next to the one before.
    good->setObject(PuzzleScreen::decimalTexts({0, 5, 10, 15, 14}), "path");
    auto broken = eng::Dictionary::create();
    // Broken in several ways at once: too short, a jump from 0 to 15, and a cell outside the grid.
    broken->setObject(PuzzleScreen::decimalTexts({0, 15, 99}), "path");
    CircleSequence* screen = open(opponent({good, broken}).get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->path().cells, (std::vector<int>{0, 5, 10, 15, 14}));
    trace(screen, screen->path().cells);
    frames(0.6f);
    // The replacement has the length of a second question and, as the loop checks, can be traced
    // step by step.
    EXPECT_EQ(screen->path().cells.size(), 5u);
    for (size_t i = 1; i < screen->path().cells.size(); ++i)
        EXPECT_TRUE(PathQuestion::adjacent(screen->path().cells[i - 1], screen->path().cells[i]));
}

TEST_F(CircleSequenceTest, ResumeAfterTheVerdictGoesOnAndResumeMidQuestionAsksItAgain) {
    CircleSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    const std::vector<int> first = screen->path().cells;
    trace(screen, first);
    // Saved with the verdict already in it, before the next question has come up.
    auto judged = screen->savedRoundRecord();
    leave();
    windows().resumeCircleSequenceWindow(nullptr, judged.get(), nullptr, kTransitionOverlay);
    screen = running<CircleSequence>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->questionNo(), 2) << "the scored question is not asked again";
    EXPECT_EQ(screen->score(), 30);
    // The new question starts with an answer that holds no verdict from the last one.
    EXPECT_EQ(text(answer(screen), "correct"), "(none)");

    // Saved with the second question unanswered. From here on the name hides the fixture's open(),
    // so that cannot be called by its plain name in the rest of this test.
    auto open = screen->savedRoundRecord();
    const std::vector<int> second = screen->path().cells;
    leave();
    windows().resumeCircleSequenceWindow(nullptr, open.get(), nullptr, kTransitionOverlay);
    screen = running<CircleSequence>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->path().cells, second);
}

TEST_F(CircleSequenceTest, TheHintShowsThePathAgain) {
    economy(100, true);
    CircleSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    // Longer than the 1.5 that revealing five cells takes, so the path is hidden again.
    frames(2);
    EXPECT_EQ(screen->revealSprites(), 0u) << "the path is hidden once shown";
    screen->powerUpSelected(screen->powerUpMenu()->getChildByTag<eng::MenuItem>(Category::kHintButtonTag));
    frames(0.5f);
    EXPECT_GT(screen->revealSprites(), 0u);
    // Together with the 0.5 above this outlasts the second reveal, after which tracing must be
    // possible again.
    frames(2);
    EXPECT_EQ(screen->revealSprites(), 0u);
    EXPECT_TRUE(screen->isTracing());
}

}  // namespace
