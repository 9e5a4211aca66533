// The practice category choice: what a category draws, what a choice costs and when, and the coin bar under it.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "account/InAppWindowPopup.h"
#include "engine/audio/AudioEngine.h"
#include "model/GameState.h"
#include "practice/PracticeWindow.h"

namespace {

class PracticeWindowTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
    }
    eng::Ref<PracticeWindow> windowOnScreen(const char* coins) {
        sync(0, 0, 0, coins, true, {{"coinsToStartGame", "1"}});
        auto window = PracticeWindow::getPracticeWindowFromUIFile();
        if (window) eng::Director::shared().getRunningScene()->addChild(window);
        run(1 / 60.0f);
        return window;
    }
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            eng::Director::shared().mainLoop(1 / 60.0f);
    }
    static eng::Ref<eng::Node> kind(int tag) {
        auto button = eng::Node::create();
        button->setTag(tag);
        return button;
    }
    unsigned coins() { return manager().getGameState()->getCoins(); }
    bool storeShows() const {
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (dynamic_cast<InAppWindowPopup*>(child.get())) return true;
        return false;
    }
};

TEST(PracticeDrawTest, EachCategoryDrawsOnlyItsOwnPuzzleKinds) {
    struct Case {
        int category;
        std::vector<int> kinds;
    };
    const Case cases[] = {{1, {1, 2, 3}}, {2, {4, 5}}, {3, {8, 9}}, {4, {6}}, {0, {0}}, {5, {0}}};
    for (const Case& c : cases)
        for (unsigned random = 0; random < 12; ++random) {
            const int drawn = PracticeWindow::subCategoryForCategory(c.category, random);
            EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), drawn), c.kinds.end())
                << "category " << c.category << " drew " << drawn;
        }
}

TEST_F(PracticeWindowTest, WithoutCoinsAChoiceOpensTheStoreAndLeavesTheScreenUnchosen) {
    auto window = windowOnScreen("0");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    EXPECT_TRUE(storeShows());
    EXPECT_EQ(window->selectedSubCategory(), 0);
}

TEST_F(PracticeWindowTest, AChoiceIsPaidOnceAfterItsPauseAndLaterChoicesAreIgnored) {
    auto window = windowOnScreen("5");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    window->categoryAction(kind(2), eng::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->selectedSubCategory(), 4);
    EXPECT_EQ(coins(), 5u) << "nothing is taken before the pause";
    run(0.7f);
    EXPECT_TRUE(window->coinsTaken());
    EXPECT_EQ(coins(), 4u);
}

TEST_F(PracticeWindowTest, LeavingDuringThePauseCancelsTheStartAndTakesNothing) {
    auto window = windowOnScreen("5");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    window->removeFromParentAndCleanup(true);
    run(1);
    EXPECT_FALSE(window->coinsTaken());
    EXPECT_EQ(coins(), 5u);
}

TEST_F(PracticeWindowTest, TheCoinBarShowsAtMostFifteenCoinsBesideTheWholeBalance) {
    auto window = windowOnScreen("20");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->coinsOnScreen(), CoinBar::kMostCoins);
    window->closeActivePopup(nullptr);
    EXPECT_EQ(window->activePopup(), nullptr);
}

}  // namespace
