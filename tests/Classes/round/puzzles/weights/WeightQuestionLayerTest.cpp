// The weights puzzle played by taps: right and wrong picks, the level rising with the number of scales, the hint,
// and resuming a saved round.

#include "Classes/round/PuzzleScreensFixture.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/weights/WeightQuestion.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"

namespace {

class WeightQuestionLayerTest : public PuzzleScreensTest {
protected:
    WeightQuestionLayer* open() {
        WindowManager::sharedWindowManager()->showWeightWindow(nullptr, nullptr, kTransitionOverlay);
        return opened<WeightQuestionLayer>();
    }
    static int wrongChoice(const WeightQuestionLayer& round) {
        for (const auto& child : round.choicesMenu()->getChildren())
            if (child->getTag() != round.correctObject()) return child->getTag();
        return 0;
    }
};

TEST_F(WeightQuestionLayerTest, ARoundByTapsScoresPicksRaisesTheLevelAndTheHintSparesTheAnswer) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->scales().size(), 1u);
    shot("weights-one-scale");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int answer = round->correctObject();
        tapItem(round->choicesMenu(), answer);
        EXPECT_EQ(answerText(*round, "correct"), "1");
        EXPECT_EQ(answerText(*round, "selectedOption"), std::to_string(answer));
        tapItem(round->choicesMenu(), wrongChoice(*round));
        EXPECT_EQ(answerText(*round, "selectedOption"), std::to_string(answer)) << "one pick a question";
        frames(0.6f);
    }
    EXPECT_EQ(round->score(), 20);
    EXPECT_EQ(round->getCurrentScale(), 1) << "the second right answer brings counter 3";
    ASSERT_EQ(round->scales().size(), 2u);
    frames(1);
    shot("weights-two-scales");

    tapItem(round->choicesMenu(), wrongChoice(*round));
    EXPECT_EQ(answerText(*round, "correct"), "0");
    EXPECT_EQ(round->score(), 20);
    EXPECT_EQ(round->streak(), 0);
    frames(0.6f);

    const int buttons = static_cast<int>(round->choicesMenu()->getChildren().size());
    useHint(*round);
    EXPECT_EQ(enabledItems(round->choicesMenu()), buttons - buttons / 2);
    EXPECT_TRUE(round->choicesMenu()->getChildByTag<eng::MenuItem>(round->correctObject())->isEnabled());
    frames(0.5f);
    shot("weights-hint");
}

TEST_F(WeightQuestionLayerTest, ThreeScalesAtTheTopLevelFitTheScreen) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 28; ++i) {
        tapItem(round->choicesMenu(), round->correctObject());
        frames(0.6f);
    }
    EXPECT_EQ(round->getCurrentScale(), 2);
    ASSERT_EQ(round->scales().size(), 3u);
    EXPECT_EQ(round->choicesMenu()->getChildren().size(), 4u);
    frames(1);
    shot("weights-three-scales");
}

TEST_F(WeightQuestionLayerTest, ASaveDuringTheVerdictResumesWithTheNextQuestionAndTheLevelOfItsCounter) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 3; ++i) {
        tapItem(round->choicesMenu(), round->correctObject());
        if (i < 2) frames(0.6f);
    }
    ASSERT_TRUE(round->isShowingVerdict());
    const unsigned short asked = round->questionNo();
    WeightQuestionLayer* resumed = resumedFrom(round, &WindowManager::resumeWeightWindow);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->questionNo(), asked + 1) << "the scored question is not asked again";
    EXPECT_EQ(resumed->score(), 40) << "10, 10, then 20 at level 1";
    EXPECT_EQ(resumed->getCurrentScale(), 1) << "counter 4 plays at level 1";
    EXPECT_EQ(resumed->scales().size(), 2u);
    EXPECT_EQ(answerText(*resumed, "correct"), "");
    closePauseMenu(*resumed);
    frames(0.5f);
    tapItem(resumed->choicesMenu(), resumed->correctObject());
    EXPECT_EQ(resumed->score(), 60);
}

TEST_F(WeightQuestionLayerTest, ASavedQuestionOutsideThePuzzlesRangesIsReplacedByAFreshOne) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    eng::Ref<eng::Dictionary> saved = round->savedRoundRecord();
    saved->dictForKey("currQuestion")->setText("99", "correctoption");
    round->removeFromParent();
    frame();
    WindowManager::sharedWindowManager()->resumeWeightWindow(nullptr, saved.get(), nullptr, kTransitionOverlay);
    frame();
    WeightQuestionLayer* resumed = nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* r = dynamic_cast<WeightQuestionLayer*>(child.get())) resumed = r;
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(PuzzleRecords::read<WeightQuestion>(resumed->questionData()));
    EXPECT_NE(questionText(*resumed, "correctoption"), "99");
    EXPECT_EQ(resumed->scales().size(), 1u);
}

}  // namespace
