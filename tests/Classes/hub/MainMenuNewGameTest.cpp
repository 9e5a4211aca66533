// The start panel's choices against the limits they are guarded by.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "engine/audio/AudioEngine.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "model/GameState.h"

namespace {

// Keeps the name of every sound the audio engine is asked for, so that a test can tell a choice
// that went ahead from one that was turned away, and counts the popups of one type in the running
// scene.
class MainMenuNewGameTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // The tests read the requested names through the listener, so no audio device is needed.
        eng::AudioEngine::setDeviceAllowed(false);
        eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { sounds.emplace_back(name); });
    }
    void TearDown() override {
        // The listener captures this, and the shared engine outlives the test, so it has to be
        // cleared while the fixture still exists. Otherwise a later sound would write into a
        // destroyed vector.
        eng::AudioEngine::shared().setPlayListener(nullptr);
        MainMenuFixture::TearDown();
    }
    template <class Popup>
    int count() const {
        // Looks at the direct children of the running scene only; a type derived from Popup counts
        // as well.
        int n = 0;
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (dynamic_cast<Popup*>(child.get())) ++n;
        return n;
    }
    /// Presses a start-panel item by its tag, as the menu's own button does.
    void press(MainMenuLayer& menu, int tag) {
        // Hands over the first child with the tag and stops there. A missing tag fails the test
        // without ending it.
        for (const auto& child : menu.getStartMenu()->getChildren())
            if (child->getTag() == tag) return menu.newGameCallback(child);
        ADD_FAILURE() << "no item " << tag;
    }
    std::vector<std::string> sounds;
};

TEST_F(MainMenuNewGameTest, AtTheActiveGamesLimitEveryChoiceButStartIsTheSorryAlertWithoutASound) {
    // Two matches against a limit of two: exactly at the limit, not past it.
    sync(2, 0, 0, "10", true, {{"maxActiveGamesAllowed", "2"}});
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    const int tags[] = {MainMenuLayer::kTagFriendButton, MainMenuLayer::kTagRandomButton, MainMenuLayer::kTagNameButton,
                        MainMenuLayer::kTagComputerButton};
    for (int tag : tags)
        press(*menu, tag);
    EXPECT_EQ(count<AlertMessagePopup>(), 4);
    // The alerts make their own sound; the choices make none.
    for (const std::string& sound : sounds)
        EXPECT_TRUE(sound.find("button_pressed") == std::string::npos && sound.find("random") == std::string::npos)
            << sound;
    // Pressed last, so the single unfolding sound counted below also shows that the four refused
    // choices unfolded nothing.
    press(*menu, MainMenuLayer::kTagStartItem);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_buttons_appear.ogg"), 1)
        << "the start button still unfolds the panel";
}

TEST_F(MainMenuNewGameTest, TheStartButtonUnfoldsThePanelOnce) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    press(*menu, MainMenuLayer::kTagStartItem);
    press(*menu, MainMenuLayer::kTagStartItem);
    const auto appear = std::count(sounds.begin(), sounds.end(), "sfx_buttons_appear.ogg");
    EXPECT_EQ(appear, 1);
}

TEST_F(MainMenuNewGameTest, BeyondTheFreeRandomMatchesTheChargeIsAskedAndPlayWithoutTheCoinsOpensTheStore) {
    // No free random match: every one is charged, and two coins are one short of both costs.
    sync(0, 0, 0, "2", true,
         {{"maxRandomCount", "0"},
          {"coinsToStartGame", "1"},
          {"moreRandomGamesCoins", "2"},
          {"maxActiveGamesAllowed", "20"}});
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    press(*menu, MainMenuLayer::kTagRandomButton);
    auto* question = dynamic_cast<BinaryOptionPopup*>(menu->getActivePopup());
    ASSERT_TRUE(question) << "the charge is asked about first";
    // Agreeing to pay is played by calling the handler with the kCancellation button. The costs
    // are 1 + 2 = 3 coins and the player has 2, so the store opens instead of a match.
    menu->acceptMoreRandomGames(question->getButton(BinaryOptionPopup::kCancellation));
    EXPECT_TRUE(menu->getActivePopup()) << "the coin store took the question's place";
    // The question may be gone by now; its pointer is only compared here, not followed.
    EXPECT_NE(menu->getActivePopup(), question);
}

}  // namespace
