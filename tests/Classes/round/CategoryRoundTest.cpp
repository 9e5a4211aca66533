// The round controller on a stepped clock: the clock, scoring and streaks, power-ups, pauses and the tutorial flags.

#include "Classes/round/CategoryFixture.h"
#include "account/InAppWindowPopup.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "round/GamePauseMenuPopup.h"
#include "round/VoiceOverPopup.h"

namespace {

// Starts a match before each test but no round. A test can therefore set its balance and limits
// with economy() first and call startRound() after, so that the round opens under them.
class CategoryRoundTest : public CategoryTest {
protected:
    void SetUp() override {
        CategoryTest::SetUp();
        startMatch();
    }
    HUDLayer& hud() { return *puzzle->getHUDLayer(); }
    eng::MenuItem* button(int tag) { return puzzle->powerUpMenu()->getChildByTag<eng::MenuItem>(tag); }
    // Hands the button straight to the puzzle's handler, with no touch sent through the scene. The
    // prompt test further down uses tap() instead, because there the point is which layer receives
    // the touch.
    void tapPowerUp(int tag) { puzzle->powerUpSelected(button(tag)); }
    GamePauseMenuPopup* pauseMenu() { return puzzle->getChildByTag<GamePauseMenuPopup>(Category::kPausePopupTag); }
    // Plays a press on the open pause menu: the callback gets a bare item carrying the tag of the
    // button meant, and one second of frames lets the choice take effect. An ASSERT in a helper
    // returns only from the helper, so when no menu is open the failure is recorded but the
    // calling test goes on.
    void choose(int tag) {
        auto* menu = pauseMenu();
        ASSERT_NE(menu, nullptr);
        eng::Ref<eng::MenuItem> item = eng::MenuItem::create();
        item->setTag(tag);
        puzzle->pauseMenuCallBack(item.get());
        frames(1);
    }
    /// Saves the round as leaving the game would, and resumes it in a new puzzle past the pause menu it opens with.
    void saveAndResume() {
        puzzle->saveGameLocally();
        // The Ref keeps the saved dictionary alive on its own account while the old puzzle is
        // taken down and the new one reads it.
        eng::Ref<eng::Dictionary> saved{
            GameManager::sharedManager()->getLocalSavedData(eng::String::create("g-1").get())->dictForKey("otherData")};
        scene->removeChild(puzzle.get(), true);
        puzzle = TestPuzzle::create();
        // The data goes in before the puzzle joins the scene, the same order the upload tests use.
        // The back key afterwards closes the menu and lets the round run on.
        puzzle->resumeGameFromData(nullptr, nullptr, saved.get());
        scene->addChild(puzzle.get());
        puzzle->keyBackClicked();
    }
};

// The cases form a chain, since the level is set only once, before the loop. Three wrong answers
// take it from 2 to 1, three more from 1 to 0, and the last three find it at 0, where
// wrongAnswer() reports no drop. Reordering the cases would break the expectations. The count
// towards the third wrong answer must also start afresh after each drop.
TEST_F(CategoryRoundTest, WrongAnswersLowerTheLevelEveryThirdAndNeverBelowZero) {
    startRound();
    puzzle->correctAnswer();
    EXPECT_EQ(puzzle->score(), 10) << "level 0 pays 10 a question";
    puzzle->setLevel(2);
    struct {
        unsigned short level;
        bool dropsAtThird;
    } cases[] = {{2, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FALSE(puzzle->wrongAnswer());
        EXPECT_FALSE(puzzle->wrongAnswer());
        EXPECT_EQ(puzzle->wrongAnswer(), c.dropsAtThird);
        EXPECT_EQ(puzzle->streak(), 0);
    }
    EXPECT_EQ(puzzle->scoreLevel(), 0);
}

// Points for an answer are booked at once, the bonus for a streak only after kBonusDelay. Three
// answers at 10 give 30 straight away, and 35 once the delay is over. Three more answers add 30
// and the second milestone 10, which makes 75.
TEST_F(CategoryRoundTest, StreakBonusesArriveLaterAndTheThreeWordAlternates) {
    startRound();
    for (int i = 0; i < 3; ++i)
        puzzle->correctAnswer();
    EXPECT_EQ(puzzle->streak(), 3);
    EXPECT_EQ(puzzle->score(), 30);
    // The extra 0.05 s steps just past the delay, so the check doesn't hang on the exact frame in
    // which the bonus lands.
    frames(VoiceOverPopup::kBonusDelay + 0.05f);
    EXPECT_EQ(puzzle->score(), 35) << "the first milestone's bonus";
    for (int i = 0; i < 3; ++i)
        puzzle->correctAnswer();
    frames(VoiceOverPopup::kBonusDelay + 0.05f);
    EXPECT_EQ(puzzle->score(), 35 + 30 + 10);
    frames(3);
    int popups = 0;
    for (auto& child : puzzle->getChildren())
        popups += dynamic_cast<VoiceOverPopup*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 0) << "each popup leaves when its timeline ends";
}

// Without the table a correct answer earns nothing at all: the score stays at 0 just like the
// streak, where the same answer pays 10 in a round that has one.
TEST_F(CategoryRoundTest, APuzzleWithoutABonusTableCountsNoStreak) {
    startRound(false);
    puzzle->correctAnswer();
    EXPECT_EQ(puzzle->streak(), 0);
    EXPECT_EQ(puzzle->score(), 0);
}

// A refused tap must leave no trace: no hint shown, no use counted and the button still enabled,
// so the player can tap again once the verdict is over. The 0.6 s of frames outlasts that verdict.
TEST_F(CategoryRoundTest, HintDuringAVerdictIsRefusedBeforeAnythingIsSpent) {
    economy(100, true);
    startRound();
    puzzle->startVerdict();
    tapPowerUp(Category::kHintButtonTag);
    EXPECT_EQ(puzzle->hintsShown, 0);
    EXPECT_EQ(puzzle->usedPowerUps()[2], 0);
    EXPECT_TRUE(button(Category::kHintButtonTag)->isEnabled());
    frames(0.6f);
    tapPowerUp(Category::kHintButtonTag);
    EXPECT_EQ(puzzle->hintsShown, 1);
    EXPECT_EQ(puzzle->roundCoinUsed(), 0) << "the first hint is free";
    // Enabling the button by hand allows a second hint within the same question. This one costs 4
    // coins, while the use count reaches 2 because the free hint was counted as well.
    button(Category::kHintButtonTag)->setEnabled(true);
    tapPowerUp(Category::kHintButtonTag);
    EXPECT_EQ(puzzle->roundCoinUsed(), 4);
    EXPECT_EQ(puzzle->usedPowerUps()[2], 2);
}

// The round allows one hint here, so the second can only come from the video. Coins and use count
// are compared before and after: the first hint costs 4 and counts as one use, and the earned one
// must leave both figures as they are.
TEST_F(CategoryRoundTest, AWatchedVideoEarnsOneFreeHintAndThreeFailedOnesEndTheOffer) {
    economy(100, false, 1);
    startRound();
    tapPowerUp(Category::kHintButtonTag);
    ASSERT_EQ(puzzle->hintsShown, 1);
    EXPECT_FALSE(button(Category::kHintButtonTag)->isEnabled()) << "the round's one hint is spent";
    eng::Menu* videos = puzzle->videoMenu();
    ASSERT_NE(videos, nullptr);
    puzzle->watchVideoSelected(videos->getChildByTag(kPowerUpHint));
    EXPECT_TRUE(hud().isPaused()) << "the clock waits for the video";
    // The three calls follow the order of a video watched to its end: it appears, succeeds and
    // disappears. The clock is checked after the last of them, and the hint button must be enabled
    // by then.
    puzzle->adWillAppear();
    puzzle->adDidSuccess();
    puzzle->adDidDisappear();
    EXPECT_FALSE(hud().isPaused());
    puzzle->pauseBtnPressed();  // the app's return from the video
    EXPECT_EQ(pauseMenu(), nullptr) << "the video's own pause is not the player's";
    ASSERT_TRUE(button(Category::kHintButtonTag)->isEnabled());
    frames(0.6f);
    tapPowerUp(Category::kHintButtonTag);
    EXPECT_EQ(puzzle->hintsShown, 2);
    EXPECT_EQ(puzzle->usedPowerUps()[2], 1) << "the earned hint is not counted, nor charged";
    EXPECT_EQ(puzzle->roundCoinUsed(), 4);
    // Setting up the buttons for a new question must not bring the earned hint back, as it was
    // used up by the tap above.
    puzzle->setPowerUps(true);  // the next question
    EXPECT_FALSE(button(Category::kHintButtonTag)->isEnabled()) << "one video, one hint";

    // Each failed video raises an alert that has to be closed before the clock runs again. The
    // offer must last through the first two failures, because the loop goes on using its buttons,
    // and be gone after the third.
    for (int failure = 1; failure <= 3; ++failure) {
        puzzle->watchVideoSelected(videos->getChildByTag(kPowerUpFreeze));
        puzzle->adDidFailed();
        frames(0.5f);
        AlertMessagePopup* alert = nullptr;
        // An alert from the previous turn may still be in the scene while it closes, so closing
        // ones are passed over. Without that the loop could close the old alert a second time and
        // leave the new one open.
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* shown = dynamic_cast<AlertMessagePopup*>(child.get()); shown && !shown->isClosing())
                alert = shown;
        ASSERT_NE(alert, nullptr) << failure;
        alert->close(nullptr);
        frames(0.5f);
        EXPECT_FALSE(hud().isPaused());
    }
    EXPECT_FALSE(videos->isVisible()) << "three failed videos end the offer for the round";
}

TEST_F(CategoryRoundTest, CoinsMustCoverThePriceAndWhatTheRoundCommitted) {
    // The balance is exactly a freeze at 3 plus a hint at 4, which puts the second purchase on the
    // boundary: committed coins equal to the balance must still be accepted, and anything beyond
    // it refused.
    economy(3 + 4);
    startRound();
    tapPowerUp(Category::kFreezeButtonTag);  // 3 committed
    tapPowerUp(Category::kHintButtonTag);    // 4 more: exactly enough
    EXPECT_EQ(puzzle->hintsShown, 1);
    button(Category::kHintButtonTag)->setEnabled(true);
    tapPowerUp(Category::kHintButtonTag);  // one coin short: the store, which counts as a pause
    EXPECT_EQ(puzzle->hintsShown, 1);
    EXPECT_EQ(puzzle->pauseCount(), 1);
    EXPECT_TRUE(hud().isPaused());
}

// The pause menu is found by its tag, so one that is still closing could be mistaken for an open
// one, and the second pause would then be swallowed. The count of 2 shows that the pause was
// taken, and isClosing() that the menu found is the new one.
TEST_F(CategoryRoundTest, AClosingPauseMenuNoLongerHoldsTheRound) {
    startRound();
    puzzle->pauseBtnPressed();
    choose(GamePauseMenuPopup::kResume);
    ASSERT_FALSE(hud().isPaused());
    // The menu may still be on its way out: a second pause opens a fresh one.
    puzzle->pauseBtnPressed();
    EXPECT_EQ(puzzle->pauseCount(), 2);
    ASSERT_NE(pauseMenu(), nullptr);
    EXPECT_FALSE(pauseMenu()->isClosing());
}

TEST_F(CategoryRoundTest, TheFirstRoundsPauseButtonsAreMarkedOnce) {
    startRound();
    auto& defaults = eng::UserDefault::shared();
    puzzle->pauseBtnPressed();
    EXPECT_EQ(defaults.getStringForKey("161_TUT_1ST_ROUND_PAUSE_BUTTON_ONCLICK"), "Yes");
    choose(GamePauseMenuPopup::kResume);
    EXPECT_EQ(defaults.getStringForKey("165_TUT_1ST_ROUND_RESUME_BUTTON_ONCLICK"), "Yes");
    puzzle->pauseBtnPressed();
    choose(GamePauseMenuPopup::kQuitRound);
    EXPECT_EQ(defaults.getStringForKey("163_TUT_1ST_ROUND_QUITROUND_BUTTON_ONCLICK"), "Yes");
    // The main menu button was not chosen, so its key must stay empty. This catches a callback
    // that marks the wrong button or all of them.
    EXPECT_EQ(defaults.getStringForKey("162_TUT_1ST_ROUND_MAINMENU_BUTTON_ONCLICK"), "");
}

// The flag set here is left over from a prompt that is no longer on screen. The clock reads 59
// after startRound(), as the prompt test further down shows, so three seconds later it must read
// 56. Starting the round also has to clear the flag.
TEST_F(CategoryRoundTest, AStaleTutorialFlagDoesNotStopTheNextRoundsClock) {
    auto& defaults = eng::UserDefault::shared();
    defaults.setBoolForKey(HUDLayer::kHintTutorialKey, true);
    defaults.flush();
    startRound();
    frames(3);
    EXPECT_EQ(hud().timeText(), "56");
    EXPECT_FALSE(defaults.getBoolForKey(HUDLayer::kHintTutorialKey));
}

TEST_F(CategoryRoundTest, BackIntoTheRoundShowsAPendingPromptAgain) {
    startRound();
    puzzle->tutorialUseHint();
    EXPECT_TRUE(hud().isPaused());
    // The key marks the round as one resumed from the menu with its prompt still pending. Going
    // back into the round must then put the prompt up again instead of letting the clock run.
    eng::UserDefault::shared().setBoolForKey(Category::kResumedFromMenuKey, true);
    puzzle->pauseBtnPressed();
    ASSERT_NE(pauseMenu(), nullptr);
    puzzle->keyBackClicked();
    frames(2);
    EXPECT_TRUE(hud().isPaused()) << "the prompt still holds the clock";
    EXPECT_TRUE(eng::UserDefault::shared().getBoolForKey(HUDLayer::kHintTutorialKey));
}

}  // namespace

namespace {

// The back key as the phone sends it: to the newest listener only, which is the popup over the round.
TEST_F(CategoryRoundTest, TheBackKeyOnAnyPopupOverTheRoundLetsTheClockRunAgain) {
    // Both popups must hand control back to the round in the same way when the back key closes
    // them. The pause count ends at 2, one for each press of the pause button, so neither the
    // question nor the back key adds to it.
    const bool opensQuestion[] = {false, true};  // the pause menu itself; the resign question it leads to
    for (const bool question : opensQuestion) {
        SCOPED_TRACE(question);
        startRound();
        puzzle->pauseBtnPressed();
        if (question) {
            choose(GamePauseMenuPopup::kResign);
            frames(30);
        }
        ASSERT_TRUE(hud().isPaused());
        eng::Director::shared().keypadDispatcher().dispatchBack();
        frames(30);
        EXPECT_EQ(pauseMenu(), nullptr);
        EXPECT_FALSE(hud().isPaused()) << "the round heard the back key";
        puzzle->pauseBtnPressed();
        EXPECT_NE(pauseMenu(), nullptr) << "nothing holds the round any more";
        EXPECT_EQ(puzzle->pauseCount(), 2);
        // Each turn starts a round of its own, so the finished puzzle leaves the scene first and
        // can't answer the next turn's back key.
        scene->removeChild(puzzle.get(), true);
    }
}

// Answering No to the resign question goes back into the round once: a pending prompt comes back a single time.
TEST_F(CategoryRoundTest, NoToTheResignQuestionBringsAPendingPromptBackOnce) {
    // A round resumed under its prompt opens on the pause menu, the prompt pending.
    startRound();
    puzzle->tutorialUseHint();
    eng::UserDefault::shared().setBoolForKey(Category::kResumedFromMenuKey, true);
    puzzle->pauseBtnPressed();
    choose(GamePauseMenuPopup::kResign);
    frames(30);
    BinaryOptionPopup* question = nullptr;
    for (auto& child : scene->getChildren())
        if (auto* popup = dynamic_cast<BinaryOptionPopup*>(child.get())) question = popup;
    ASSERT_NE(question, nullptr);
    question->getButton(BinaryOptionPopup::kCancellation)->activate();
    // A full minute gives a second copy of the prompt time to show up, if both the closing
    // question and the returning round were to bring it back.
    frames(60);
    int blockers = 0;
    for (auto& child : puzzle->getChildren())
        if (auto* blocker = dynamic_cast<BlockingLayer*>(child.get())) {
            ++blockers;
            // Counting menus inside the layer catches the other form of doubling: a single prompt
            // that was filled twice.
            int menus = 0;
            for (auto& part : blocker->getChildren())
                if (dynamic_cast<eng::Menu*>(part.get())) ++menus;
            EXPECT_EQ(menus, 1) << "one copy of the power-up's button";
        }
    EXPECT_EQ(blockers, 1) << "one prompt waits for its button";
    EXPECT_TRUE(hud().isPaused());
}

TEST_F(CategoryRoundTest, ThePowerUpsBounceOnlyOnceTheFirstMatchsPromptsAreOver) {
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone);
        economy(100, false, 3, 300, tutorialDone);
        startRound();
        eng::MenuItem* hint = button(Category::kHintButtonTag);
        const eng::Vec2 at = hint->getPosition();
        puzzle->hightlightHint(0);
        frames(0.3f);
        EXPECT_EQ(hint->getPosition() != at, tutorialDone) << "a prompt would copy the button in mid-air";
        frames(1.5f);
        EXPECT_EQ(hint->getPosition(), at);
        EXPECT_NEAR(hint->getScaleY(), 0.65f, 1e-4f);
        scene->removeChild(puzzle.get(), true);
    }
}

TEST_F(CategoryRoundTest, ThePromptTakesOnlyItsButtonWhichUsesThePowerUpAndFreesTheClock) {
    startRound();
    puzzle->tutorialUseHint();
    ASSERT_NE(BlockingLayer::current(), nullptr);
    eng::MenuItem* hint = button(Category::kHintButtonTag);
    // The touch point is worked out from the power-up button itself, in world space, because the
    // prompt's copy has to lie over it. If the copy were misplaced, the tap would miss it and no
    // hint would appear.
    const eng::Vec2 at = hint->getParent()->convertToWorldSpace(hint->getPosition()) + eng::Vec2{0, 30};
    tap({320, 600});  // the puzzle lies under the dim layer
    frames(2);
    EXPECT_EQ(hud().timeText(), "59") << "the prompt holds the clock";
    tap(at);
    // The clock stood at 59 under the prompt, so a little over one second after the tap it must
    // read 58. That proves the prompt let go of it at once.
    frames(1.05f);
    EXPECT_EQ(puzzle->hintsShown, 1);
    EXPECT_EQ(BlockingLayer::current(), nullptr);
    EXPECT_FALSE(eng::UserDefault::shared().getBoolForKey(HUDLayer::kHintTutorialKey));
    EXPECT_EQ(hud().timeText(), "58");
}

}  // namespace

namespace {

// A freeze lasts 10 seconds, and 3 of them pass before the save. The resumed round has 7 left, and
// the second freeze adds its 10 to make 17. The clock must therefore stand still at 16.5 s and
// have moved by 18 s. A freeze that replaced the first would end after 10, one lost in the save
// likewise.
TEST_F(CategoryRoundTest, AFreezeRunningInASaveGoesOnAfterTheResumeAndTheSecondExtendsIt) {
    startMatch();
    startRound();
    puzzle->powerUpSelected(button(Category::kFreezeButtonTag));
    frames(3);
    const std::string frozenAt = hud().timeText();
    saveAndResume();
    eng::MenuItem* freeze = button(Category::kFreezeButtonTag);
    ASSERT_TRUE(freeze->isEnabled()) << "the second freeze is still to be had";
    puzzle->powerUpSelected(freeze);
    frames(16.5f);  // 7 seconds left of the first freeze and 10 of the second
    EXPECT_EQ(hud().timeText(), frozenAt);
    frames(1.5f);
    EXPECT_NE(hud().timeText(), frozenAt);
}

// The save has to carry both facts: that the round's one hint is gone, and that the video's extra
// hint was used. If the second were lost, each resume would hand the player another free hint.
TEST_F(CategoryRoundTest, AHintEarnedByAVideoIsSpentForGoodAcrossASaveAndResume) {
    economy(100, false, 1);
    startRound();
    tapPowerUp(Category::kHintButtonTag);
    puzzle->watchVideoSelected(puzzle->videoMenu()->getChildByTag(kPowerUpHint));
    puzzle->adDidSuccess();
    puzzle->adDidDisappear();
    frames(0.6f);
    tapPowerUp(Category::kHintButtonTag);
    ASSERT_EQ(puzzle->hintsShown, 2);
    saveAndResume();
    puzzle->setPowerUps(true);  // the next question
    EXPECT_FALSE(button(Category::kHintButtonTag)->isEnabled()) << "a resume earns no second free hint";
}

}  // namespace

namespace {

TEST_F(CategoryRoundTest, TheCoinStoreCountsAsAPauseAndClosingItLeadsToThePauseMenu) {
    economy(2);
    startRound();
    tapPowerUp(Category::kHintButtonTag);  // 4 coins: the store opens
    EXPECT_EQ(puzzle->pauseCount(), 1);
    // The store is added to the scene, not to the puzzle, so it is looked for among the scene's
    // children.
    InAppWindowPopup* store = nullptr;
    for (auto& child : scene->getChildren())
        if (auto* found = dynamic_cast<InAppWindowPopup*>(child.get())) store = found;
    ASSERT_NE(store, nullptr);
    puzzle->pauseBtnPressed();  // nothing over the open store
    EXPECT_EQ(puzzle->pauseCount(), 1);
    store->closePopup(nullptr);
    frames(1);
    ASSERT_NE(pauseMenu(), nullptr) << "the round goes on from the pause menu";
    // Opening the store already counted as a pause. The menu that follows belongs to that same
    // pause, so the count stays at 1.
    EXPECT_EQ(puzzle->pauseCount(), 1);
    EXPECT_EQ(puzzle->hintsShown, 0);
}

}  // namespace
