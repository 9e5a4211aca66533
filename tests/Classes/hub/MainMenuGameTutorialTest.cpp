// The new player's guide over the main menu: start, then the random opponent, and the skip.

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "hub/MainMenuGameTutorial.h"
#include "model/GameTutorialManager.h"

namespace {

// Puts the guide on the menu fixture's scene, with a sync that reports the tutorial as not done,
// and records the name of each sound played so that tests can count them.
class MainMenuGameTutorialTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
        // The name arrives as a view, so it is copied into a string that can outlast the call.
        eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { sounds.emplace_back(name); });
        sync(0, 0, 0, "10", false);
    }
    void TearDown() override {
        // The listener captures this fixture and the audio engine is shared, so it must be gone
        // before the fixture is.
        eng::AudioEngine::shared().setPlayListener(nullptr);
        MainMenuFixture::TearDown();
    }
    // Adds the guide at z-order 100, above a menu added with the default order, and runs one
    // frame. The 4 is the step that the tests later ask the tutorial manager about.
    eng::Ref<MainMenuGameTutorial> guideOn(eng::Node* parent) {
        auto guide = MainMenuGameTutorial::getMainMenuGameTutorialFromUIFile(4);
        if (guide) parent->addChild(guide, 100);
        eng::Director::shared().mainLoop(1 / 60.0f);
        return guide;
    }
    // Searches depth first, starting with the node itself. A node that has the tag but is no menu
    // item is passed over, and its children are still searched.
    static eng::MenuItem* item(eng::Node* node, int tag) {
        if (auto* found = dynamic_cast<eng::MenuItem*>(node); found && found->getTag() == tag) return found;
        for (const auto& child : node->getChildren())
            if (eng::MenuItem* found = item(child.get(), tag)) return found;
        return nullptr;
    }
    // Calls menuAction directly instead of sending a touch, so a disabled button gets through as
    // well. The assertion leaves only this helper, not the calling test.
    static void press(MainMenuGameTutorial& guide, int tag) {
        eng::MenuItem* button = item(&guide, tag);
        ASSERT_TRUE(button) << tag;
        guide.menuAction(button);
    }
    long played(const char* sound) const { return std::count(sounds.begin(), sounds.end(), sound); }
    GameTutorialManager& steps() { return *manager().getTutorialMGR(); }
    std::vector<std::string> sounds;
};

TEST_F(MainMenuGameTutorialTest, StartPointsAtTheRandomOpponentAloneAndLogsItsEventsOnceEver) {
    auto menu = menuOnScreen();
    auto guide = guideOn(eng::Director::shared().getRunningScene());
    ASSERT_TRUE(menu && guide);
    // Out of order on purpose: the random choice must be ignored until start has been pressed.
    press(*guide, MainMenuGameTutorial::kTagRandomChoice);
    EXPECT_EQ(played("sfx_button_pressed_random.ogg"), 0) << "random before start does nothing";
    EXPECT_EQ(guide->getState(), MainMenuGameTutorial::kStateStart);

    press(*guide, MainMenuGameTutorial::kTagStartButton);
    EXPECT_EQ(guide->getState(), MainMenuGameTutorial::kStateRandom);
    EXPECT_EQ(eng::UserDefault::shared().getStringForKey("60_TUT_STARTGAME_ONCLICK"), "Yes");
    for (int tag : {MainMenuGameTutorial::kTagStartButton, MainMenuGameTutorial::kTagFriendChoice})
        EXPECT_FALSE(item(guide.get(), tag)->isEnabled()) << tag;
    EXPECT_TRUE(item(guide.get(), MainMenuGameTutorial::kTagRandomChoice)->isEnabled());
    // Start is disabled by now, but the direct call goes past that, so the guide's own state has
    // to hold.
    guide->menuAction(item(guide.get(), MainMenuGameTutorial::kTagStartButton));
    EXPECT_EQ(guide->getState(), MainMenuGameTutorial::kStateRandom) << "a second start keeps the state";

    press(*guide, MainMenuGameTutorial::kTagRandomChoice);
    EXPECT_EQ(played("sfx_button_pressed_random.ogg"), 1);
    EXPECT_TRUE(BlockingLayer::current()) << "the opponent is asked for on the menu's behalf";
    // Choosing the opponent completes the step, so step 4 is no longer valid.
    EXPECT_FALSE(steps().isTutorialValidForStep(4));
}

// The same two presses with no menu on the scene: the sound and the completed step stay the same,
// but no blocking layer appears because no request goes out.
TEST_F(MainMenuGameTutorialTest, WithoutTheMenuTheRandomOpponentCompletesTheStepButAsksNobody) {
    auto guide = guideOn(eng::Director::shared().getRunningScene());
    ASSERT_TRUE(guide);
    press(*guide, MainMenuGameTutorial::kTagStartButton);
    press(*guide, MainMenuGameTutorial::kTagRandomChoice);
    EXPECT_EQ(played("sfx_button_pressed_random.ogg"), 1);
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_FALSE(steps().isTutorialValidForStep(4));
}

// The skip depends on the current step. Up to step 2 it acts like start, moving the guide to the
// random opponent and hiding the skip button; a second skip ends the guide.
TEST_F(MainMenuGameTutorialTest, SkipTurnsAFreshGuideToTheRandomOpponentAndEndsALaterOneForGood) {
    auto guide = guideOn(eng::Director::shared().getRunningScene());
    ASSERT_TRUE(guide);
    ASSERT_LE(steps().getCurrentStep(), 2);
    guide->skipMenuTutorial(nullptr);
    EXPECT_EQ(guide->getState(), MainMenuGameTutorial::kStateRandom);
    EXPECT_FALSE(guide->getChildByTag(GameTutorial::kSkipButtonTag)->isVisible());
    EXPECT_TRUE(steps().isTutorialValidForStep(4)) << "the guide still leads to a first match";

    guide->skipMenuTutorial(nullptr);  // from step 3 on, the skip ends the guide and saves it
    EXPECT_EQ(eng::UserDefault::shared().getIntegerForKey(GameTutorialManager::kStoredStep), 4);
    restart();
    // This sync again reports the tutorial as not done, so it is the step stored on the device
    // that keeps the guide closed after the restart.
    sync(0, 0, 0, "10", false);
    EXPECT_FALSE(manager().getTutorialMGR()->isTutorialValidForStep(4));
}

}  // namespace
