// The practice result: when play starts a new game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/hub/MainMenuFixture.h"
#include "Classes/kit/KitFixture.h"
#include "Classes/model/FakeLinks.h"
#include "account/InAppWindowPopup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "kit/ActivityIndicator.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "net/LeaderBoardManager.h"
#include "practice/PracticeScoreWindow.h"
#include "support/LocalizationManager.h"

namespace {

// Loads a synced model with sound output off. Tests that depend on coins or prices sync again with
// their own values.
class PracticeScoreWindowTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
        sync(0, 0);
    }
};

TEST_F(PracticeScoreWindowTest, AFinishedOrResignedGameOffersAReplayAndARunningOneItsNextRound) {
    struct Case {
        int turnCount, status;
        bool replay;
    };
    // With status 1, a turn count of 4 still leads to the next round and 5 starts a new game.
    // Status 3 starts a new game at any turn count tried here, as the last row shows with 2.
    const Case cases[] = {{2, 1, false}, {4, 1, false}, {5, 1, true}, {2, 3, true}};
    for (const Case& c : cases) {
        auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
        ASSERT_TRUE(window);
        window->setWindowForData(Game::create(model_test::gameDict("p", "me", "", c.turnCount, c.status)), false,
                                 false);
        EXPECT_EQ(window->playStartsNewGame(), c.replay) << c.turnCount << " " << c.status;
    }
}

TEST_F(PracticeScoreWindowTest, AReviewButtonOfARoundNotYetPlayedOnlySounds) {
    std::vector<std::string> heard;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    eng::AudioEngine::shared().setPlayListener([&](std::string_view name) { heard.emplace_back(name); });
    auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    ASSERT_TRUE(window);
    eng::Director::shared().getRunningScene()->addChild(window);
    // A turn count of 0 means that none of the three rounds has been played, so none can be
    // reviewed.
    window->setWindowForData(Game::create(model_test::gameDict("local-1.00", "me", "", 0)), false, false);
    for (const int tag :
         {PracticeScoreWindow::kReviewFirst, PracticeScoreWindow::kReviewSecond, PracticeScoreWindow::kReviewThird}) {
        SCOPED_TRACE(tag);
        heard.clear();
        auto button = eng::Node::create();
        button->setTag(tag);
        window->menuCallback(button.get());
        // Sixty frames make one second, time enough for a delayed change of screen to show itself.
        for (int frame = 0; frame < 60; ++frame)
            eng::Director::shared().mainLoop(1 / 60.0f);
        EXPECT_EQ(heard.size(), 1u) << "the button's sound";
        EXPECT_EQ(window->getParent(), eng::Director::shared().getRunningScene()) << "the result stays";
    }
    eng::AudioEngine::shared().setPlayListener(nullptr);
}

TEST_F(PracticeScoreWindowTest, WithoutAGameTheScreenStillBuildsUnderItsTag) {
    auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    ASSERT_TRUE(window);
    // A null game must not stop the setup: the window still gets its tag and offers no new game.
    window->setWindowForData(nullptr, false, false);
    EXPECT_FALSE(window->playStartsNewGame());
    EXPECT_EQ(window->getTag(), PracticeScoreWindow::kNodeTag);
}

TEST_F(PracticeScoreWindowTest, ARandomGameBeyondTheFreeOnesAsksAboutTheChargeUnlessThePlayerKnowsOfIt) {
    struct Case {
        const char* coins;
        // chargeKnown is the stored flag that the player has seen the notice; asks and store are
        // the popups expected on the scene.
        bool chargeKnown, asks, store;
    };
    // One coin to start, two more beyond the free random games, of which there are none.
    const Case cases[] = {
        {"10", false, true, false}, {"10", true, false, false}, {"2", true, false, true}, {"0", false, false, true}};
    // The price is 1 + 2 = 3 coins. With 10 the player is asked once and, when the charge is
    // known, not at all. With 2 the store opens, and with 0 it opens even though the charge is not
    // known yet, so a shortage comes before the question.
    for (const Case& c : cases) {
        sync(0, 0, 0, c.coins, true,
             {{"coinsToStartGame", "1"}, {"maxRandomCount", "0"}, {"moreRandomGamesCoins", "2"}});
        // Written on every pass, so a row does not inherit the flag from the row before.
        eng::UserDefault::shared().setBoolForKey("max-random-popup", c.chargeKnown);
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        // Clears the window and popups of the previous pass; otherwise the search below would find
        // them again.
        scene->removeAllChildren();
        auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
        ASSERT_TRUE(window);
        scene->addChild(window);
        window->startRandomGame();
        bool asked = false, store = false;
        // Popups are looked for among the scene's direct children, not inside the window.
        for (const auto& child : scene->getChildren()) {
            asked = asked || dynamic_cast<BinaryOptionPopup*>(child.get());
            store = store || dynamic_cast<InAppWindowPopup*>(child.get());
        }
        EXPECT_EQ(asked, c.asks) << c.coins << " " << c.chargeKnown;
        EXPECT_EQ(store, c.store) << c.coins << " " << c.chargeKnown;
        // Starting a game can leave a blocker up. It is shared between screens, so it is removed
        // before the next pass.
        if (BlockingLayer* layer = BlockingLayer::current()) layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(PracticeScoreWindowTest, AFailedFriendsRequestFreesTheScreenAndARefusedLastConnectIsNotKept) {
    auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    ASSERT_TRUE(window);
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    scene->addChild(window);
    // The blocker put up before the friends are asked for again.
    ASSERT_TRUE(BlockingLayer::addBlockingLayerWithText("loading", PracticeScoreWindow::kFriendsBlocker));
    window->fbFriendRequestFailed();
    EXPECT_EQ(BlockingLayer::current(), nullptr) << "the screen takes taps again";
    bool alert = false;
    for (const auto& child : scene->getChildren())
        alert = alert || dynamic_cast<AlertMessagePopup*>(child.get());
    EXPECT_TRUE(alert);

    auto request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    // The transfer itself succeeds with status 200; the refusal is in the errors list of the body.
    // Checking the status alone would take this for a good answer.
    auto refused = eng::HttpResponse::create(request, true, 200, R"({"errors": [[1, {"message": "no"}]]})");
    // The first half of the test removed the blocker, so it has to go up again to prove that this
    // handler frees the screen too.
    ASSERT_TRUE(BlockingLayer::addBlockingLayerWithText("loading", PracticeScoreWindow::kFriendsBlocker));
    window->fbFriendLastConnectReceived(nullptr, refused.get());
    EXPECT_EQ(BlockingLayer::current(), nullptr);
    // The times stay marked as unavailable, so a refusal is not mistaken for an answer.
    EXPECT_FALSE(GameManager::sharedManager()->isFriendsLastConnectTimeAvailable());
}

TEST_F(PracticeScoreWindowTest, FriendsScoresThatCameDuringTheTransitionStopTheSpinnerWhenItEnds) {
    // Supplies a real LeaderBoardManager, because the test depends on the manager keeping the
    // board it was given.
    struct BoardLinks : model_test::FakeLinks {
        eng::Ref<eng::Object> makeLeaderBoardManager() override { return LeaderBoardManager::create(); }
    };
    manager().setLinks(std::make_shared<BoardLinks>());
    LeaderBoardManager* boards = LeaderBoardManager::shared();
    ASSERT_TRUE(boards);
    auto window = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    ASSERT_TRUE(window);
    eng::Director::shared().getRunningScene()->addChild(window);
    // Asks for the friends' board while none is there, which puts up the spinner checked below.
    window->showFbLeaderboard();
    const auto spinning = [&window] {
        bool found = false;
        // A std::function is used because the walk calls itself for the children; the spinner may
        // sit at any depth under the window.
        const std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
            found = found || dynamic_cast<const ActivityIndicator*>(node);
            for (const auto& child : node->getChildren())
                walk(child.get());
        };
        walk(window.get());
        return found;
    };
    ASSERT_TRUE(spinning());
    EXPECT_EQ(emptyNote(window.get()), "") << "no word while the board is on its way";
    // The friends' board arrives while the screen is still sliding in, before it listens for it.
    boards->fbLeaderBoardDownloaded(eng::Array::create().get());
    // The order is the point of the test: the board came before this call, so its arrival was
    // missed and the window has to look at what the manager holds. If it waited only for news, the
    // spinner would turn forever.
    window->onEnterTransitionDidFinish();
    EXPECT_FALSE(spinning()) << "the cached board is shown once the screen is in";
    EXPECT_EQ(emptyNote(window.get()), LocalizationManager::getInstance()->getLocalizedString("no_friends_playing"))
        << "an empty board says so";
}

}  // namespace
