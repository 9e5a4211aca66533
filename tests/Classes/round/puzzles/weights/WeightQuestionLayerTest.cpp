// The weights puzzle played by taps: right and wrong picks, the level rising with the number of scales, the hint,
// and resuming a saved round.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/round/PuzzleScreensFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "round/HUDLayer.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/weights/WeightQuestion.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"

namespace {

// Plays the screen by tapping its choice buttons. A button's tag is the id of its object, which is
// how the tests tell the answer from the other choices.
class WeightQuestionLayerTest : public PuzzleScreensTest {
protected:
    WeightQuestionLayer* open() {
        WindowManager::sharedWindowManager()->showWeightWindow(nullptr, nullptr, kTransitionOverlay);
        return opened<WeightQuestionLayer>();
    }
    // Gives the first choice that is not the answer, or 0 if there is none. It does not look at
    // whether the button is enabled, so after a hint it may name one that has been switched off.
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
        // Tapped while the verdict is still showing, so this second pick must leave the recorded
        // one alone.
        tapItem(round->choicesMenu(), wrongChoice(*round));
        EXPECT_EQ(answerText(*round, "selectedOption"), std::to_string(answer)) << "one pick a question";
        frames(0.6f);
    }
    // Both picks pay 10. The second one raises the level, but is itself paid at the level it was
    // asked at.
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
    // The hint switches off half the buttons, rounded down: one of three or two of four, so two
    // stay enabled either way.
    EXPECT_EQ(enabledItems(round->choicesMenu()), buttons - buttons / 2);
    EXPECT_TRUE(round->choicesMenu()->getChildByTag<eng::MenuItem>(round->correctObject())->isEnabled());
    frames(0.5f);
    shot("weights-hint");
}

TEST_F(WeightQuestionLayerTest, TheThirdMissInARowSoundsBeforeItsVoice) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    std::vector<std::string> sounds;
    // The name arrives as a view, so a string of its own is stored for each sound. The listener
    // refers to a local list and is taken off again below, before that list goes away.
    eng::AudioEngine::shared().setPlayListener([&](std::string_view name) { sounds.emplace_back(name); });
    for (int i = 0; i < 3; ++i) {
        // Emptied before each pick, so that after the loop the list holds just the sounds of the
        // third miss.
        sounds.clear();
        tapItem(round->choicesMenu(), wrongChoice(*round));
        frames(0.6f);
    }
    eng::AudioEngine::shared().setPlayListener(nullptr);
    const auto voice = std::find(sounds.begin(), sounds.end(), "vo_incorrect_streak_awcomeon.ogg");
    const auto miss = std::find_if(sounds.begin(), sounds.end(),
                                   [](const std::string& name) { return name.find("incorrect_answer") != name.npos; });
    ASSERT_NE(voice, sounds.end());
    ASSERT_NE(miss, sounds.end());
    // Both point into the same vector, so the smaller iterator is the sound that was played
    // earlier.
    EXPECT_LT(miss, voice);
}

TEST_F(WeightQuestionLayerTest, ThreeScalesAtTheTopLevelFitTheScreen) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    // The counter starts at 1 and goes up by one for each right answer, so 28 of them bring it to
    // 29, the first counter of level 2.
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
        // The wait is skipped after the third answer, so that the save falls within its verdict.
        if (i < 2) frames(0.6f);
    }
    ASSERT_TRUE(round->isShowingVerdict());
    const unsigned short asked = round->questionNo();
    WeightQuestionLayer* resumed = resumedFrom(round, &WindowManager::resumeWeightWindow);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->questionNo(), asked + 1) << "the scored question is not asked again";
    // Three right answers in a row have been given, yet no streak bonus is in this figure. Tally
    // below does add one at three, and is compared after the round is over.
    EXPECT_EQ(resumed->score(), 40) << "10, 10, then 20 at level 1";
    EXPECT_EQ(resumed->getCurrentScale(), 1) << "counter 4 plays at level 1";
    EXPECT_EQ(resumed->scales().size(), 2u);
    EXPECT_EQ(answerText(*resumed, "correct"), "");
    // The resumed round comes up with the pause menu open, which has to be gone before a choice
    // can be tapped.
    closePauseMenu(*resumed);
    frames(0.5f);
    tapItem(resumed->choicesMenu(), resumed->correctObject());
    EXPECT_EQ(resumed->score(), 60);
}

TEST_F(WeightQuestionLayerTest, ASavedQuestionOutsideThePuzzlesRangesIsReplacedByAFreshOne) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    eng::Ref<eng::Dictionary> saved = round->savedRoundRecord();
    // An id outside the puzzle's range makes the saved question unreadable, while the rest of the
    // record stays as it was saved.
    saved->dictForKey("currQuestion")->setText("99", "correctoption");
    // The old screen has to leave the scene first, or the search through the children below could
    // come upon it as well.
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

/// A player who knows only what the screen shows: each right pick pays 10 points for every scale on screen, and a
/// run of right picks pays the bonus of each milestone it reaches.
struct Tally {
    int score = 0, streak = 0;
    // The third right pick in a row with two scales showing adds 20, then the bonus of 10.
    void right(size_t scales) {
        score += 10 * static_cast<int>(scales);
        ++streak;
        const std::pair<int, int> milestones[] = {{3, 10},  {6, 20},  {10, 30}, {12, 30}, {15, 40}, {20, 50},
                                                  {22, 50}, {25, 60}, {30, 70}, {35, 80}, {50, 100}};
        // Compared for equality, so a milestone pays once in a run, and again in a later run after
        // wrong() has reset the streak.
        for (const auto& [at, bonus] : milestones)
            if (streak == at) score += bonus;
    }
    void wrong() { streak = 0; }
};

TEST_F(WeightQuestionLayerTest, AWholeRoundWithAHintAndAResumeEndsOnTheExactScoreAndTheSecondPlayerGetsItsQuestions) {
    WeightQuestionLayer* round = open();
    ASSERT_NE(round, nullptr);
    Tally tally;
    auto asked = eng::Array::create();  // the questions as the first player met them
    int answered = 0;
    bool resumed = false;
    // Answering stops with about five seconds on the clock, and the ten seconds run after the loop
    // let the round end by itself.
    while (round->getHUDLayer()->getTime() > 5) {
        if (round->isShowingVerdict() || !round->choicesMenu()) {
            frames(0.1f);
            continue;
        }
        // The fifth question is one that gets a right pick. With a wrong one, wrongChoice() could
        // name a button the hint has switched off.
        if (answered == 4) useHint(*round);
        if (answered == 9 && !resumed) {
            // No question is answered in this pass, so the count is still 9 next time. Without the
            // flag the round would be resumed over and over.
            resumed = true;
            round = resumedFrom(round, &WindowManager::resumeWeightWindow);
            ASSERT_NE(round, nullptr);
            closePauseMenu(*round);
            frames(0.5f);  // the pause menu on its way out
            continue;
        }
        // Written to JSON and read back to get a copy of its own, taken before the tap, because
        // the screen moves on to other questions.
        eng::Ref<eng::Dictionary> question = PuzzleRecords::toDictionary(PuzzleRecords::toJson(round->questionData()));
        SCOPED_TRACE(answered);
        // Misses fall on counts 2, 7, 12 and so on. The runs between them are four long, so the
        // milestone at three is the one that gets paid.
        const bool pickRight = answered % 5 != 2;
        tapItem(round->choicesMenu(), pickRight ? round->correctObject() : wrongChoice(*round));
        ASSERT_EQ(answerText(*round, "correct"), pickRight ? "1" : "0");
        // The scales are counted while the verdict still shows, before a rise in level can put up
        // a question with another number of them.
        pickRight ? tally.right(round->scales().size()) : tally.wrong();
        auto entry = eng::Dictionary::create();
        entry->setObject(question, "question");
        asked->addObject(entry);
        ++answered;
    }
    frames(10);
    EXPECT_TRUE(round->isRoundOver()) << "the round has gone up";
    EXPECT_EQ(round->score(), tally.score) << answered << " questions";

    // The second player's round, on a screen of its own, asks the same questions in the same order.
    scene = eng::Scene::create();
    // The new scene has no earlier screen in it. The frame that follows lets the change take
    // effect before the window is shown.
    eng::Director::shared().replaceScene(scene);
    frame();
    WindowManager::sharedWindowManager()->showWeightWindow(nullptr, asked.get(), kTransitionOverlay);
    WeightQuestionLayer* second = opened<WeightQuestionLayer>();
    ASSERT_NE(second, nullptr);
    // The first player missed the third question and this one gets it right, so the questions must
    // come from the list and not from the second player's own progress.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto* theirs = static_cast<const eng::Dictionary*>(asked->objectAtIndex(i))->dictForKey("question");
        EXPECT_EQ(PuzzleRecords::toJson(second->questionData()), PuzzleRecords::toJson(theirs));
        tapItem(second->choicesMenu(), second->correctObject());
        frames(0.6f);
    }
}

}  // namespace
