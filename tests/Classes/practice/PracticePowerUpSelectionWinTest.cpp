// The screens that nothing opens: the practice power-up choice and its slot rule, and the free-coins panel.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "engine/audio/AudioEngine.h"
#include "extras/InAppCoinEarn.h"
#include "kit/BlockingLayer.h"
#include "model/Game.h"
#include "practice/PracticePowerUpSelectionWin.h"

namespace {

// Prepares the menu fixture with sound output off and a first sync, so the screens have a player
// model to read.
class UnopenedScreensTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
        sync(0, 0);
    }
    // Stands in for a pressed button. The handlers go by its tag, which is a power-up kind for
    // powerUpPicked() and a slot index for powerUpslotSelected().
    static eng::Ref<eng::Node> tagged(int tag) {
        auto node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
};

TEST_F(UnopenedScreensTest, APowerUpFillsAtMostTwoSlotsAndEmptyingOneMovesTheLaterOnesLeft) {
    auto screen = PracticePowerUpSelectionWin::getPracticePowerUpSelectionWinFromUIFile();
    ASSERT_TRUE(screen);
    eng::Director::shared().getRunningScene()->addChild(screen);
    screen->setWindowForData(Game::create(model_test::gameDict("p", "me", "", 1, 1)), 4);
    EXPECT_EQ(screen->getTag(), PracticePowerUpSelectionWin::kNodeTag);

    // Kind 1 is picked three times: the first two fill slots 0 and 1, the third must leave slot 2
    // at 0.
    for (int kind : {1, 1, 1})
        screen->powerUpPicked(tagged(kind));
    using Slots = std::array<short, 3>;
    EXPECT_EQ(screen->slots(), (Slots{1, 1, 0})) << "a third freeze is refused";
    screen->powerUpPicked(tagged(2));
    EXPECT_EQ(screen->slots(), (Slots{1, 1, 2}));
    screen->powerUpPicked(tagged(2));
    EXPECT_EQ(screen->slots(), (Slots{1, 1, 2})) << "no slot is left";

    // Slot 0 is emptied, so {1, 1, 2} closes up to {1, 2, 0}; free slots therefore stay at the
    // end.
    screen->powerUpslotSelected(tagged(0));
    EXPECT_EQ(screen->slots(), (Slots{1, 2, 0}));
    screen->powerUpslotSelected(tagged(2));
    EXPECT_EQ(screen->slots(), (Slots{1, 2, 0})) << "an empty slot stays empty";
    // One slot holds kind 2 at this point, so a second one is still allowed.
    screen->powerUpPicked(tagged(2));
    EXPECT_EQ(screen->slots(), (Slots{1, 2, 2}));
}

TEST_F(UnopenedScreensTest, TheFreeCoinsPanelLoadsAndAnAdThatFailsTakesItsBlockerDown) {
    auto earn = InAppCoinEarn::getInAppCoinEarnUIFile();
    ASSERT_TRUE(earn);
    eng::Director::shared().getRunningScene()->addChild(earn);
    earn->WatchVideoEarnCoinsCallback(nullptr);
    // The failure arrives without any ad having played, and no blocker may remain to swallow taps.
    earn->adDidFailed();
    EXPECT_EQ(BlockingLayer::current(), nullptr);
}

}  // namespace
