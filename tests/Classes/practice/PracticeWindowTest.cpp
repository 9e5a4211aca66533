// The practice category choice: what a category draws, what a choice costs and when, and the coin bar under it.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "account/InAppWindowPopup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "extras/HelpWindow.h"
#include "kit/AlertMessagePopup.h"
#include "model/GameState.h"
#include "practice/PracticeScoreWindow.h"
#include "practice/PracticeWindow.h"
#include "support/LocalizationManager.h"

namespace {

// Helpers for choosing a category and paying for it. Unlike its siblings, this fixture leaves the
// sync to windowOnScreen(), where a test names its balance.
class PracticeWindowTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        eng::AudioEngine::setDeviceAllowed(false);
    }
    // Syncs the balance with a round price of one coin, then adds the window and runs a frame. The
    // sync comes first because the window is built from the model. Returns null when the window
    // cannot be loaded, so callers assert on it.
    eng::Ref<PracticeWindow> windowOnScreen(const char* coins) {
        sync(0, 0, 0, coins, true, {{"coinsToStartGame", "1"}});
        auto window = PracticeWindow::getPracticeWindowFromUIFile();
        if (window) eng::Director::shared().getRunningScene()->addChild(window);
        run(1 / 60.0f);
        return window;
    }
    // Steps the main loop in frames of 1/60 second until the time is used up: run(1 / 60.0f) is
    // one frame, run(0.7f) about 42.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            eng::Director::shared().mainLoop(1 / 60.0f);
    }
    // A bare node in place of a category button; the window takes the puzzle kind from its tag.
    static eng::Ref<eng::Node> kind(int tag) {
        auto button = eng::Node::create();
        button->setTag(tag);
        return button;
    }
    unsigned coins() { return manager().getGameState()->getCoins(); }
    /// The message of the alert on the running scene; empty without one.
    static std::string alertShown() {
        // An alert without a message label gives "?", so it is not confused with having no alert.
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get()))
                return alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "?";
        return {};
    }
    static void dropAlerts() {
        // Walks a copy of the list, because removing a child changes the scene's own list during
        // the loop.
        const auto children = eng::Director::shared().getRunningScene()->getChildren();
        for (const auto& child : children)
            if (dynamic_cast<AlertMessagePopup*>(child.get())) child->removeFromParentAndCleanup(true);
    }
    static std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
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
    // Categories 0 and 5 lie outside the four known ones and must give 0, the value for no puzzle.
    const Case cases[] = {{1, {1, 2, 3}}, {2, {4, 5}}, {3, {8, 9}}, {4, {6}}, {0, {0}}, {5, {0}}};
    for (const Case& c : cases)
        for (unsigned random = 0; random < 12; ++random) {
            // Checks that the drawn kind is allowed for the category, not that every allowed kind
            // turns up.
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
    // Zero means nothing is chosen, so the player can choose again after visiting the store.
    EXPECT_EQ(window->selectedSubCategory(), 0);
}

TEST_F(PracticeWindowTest, AChoiceIsPaidOnceAfterItsPauseAndLaterChoicesAreIgnored) {
    auto window = windowOnScreen("5");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    // This second tap falls within the pause of the first. The choice stays at 4 and one coin is
    // taken: 5 - 1 = 4.
    window->categoryAction(kind(2), eng::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->selectedSubCategory(), 4);
    EXPECT_EQ(coins(), 5u) << "nothing is taken before the pause";
    run(0.7f);
    EXPECT_TRUE(window->coinsTaken());
    EXPECT_EQ(coins(), 4u);

    // Paid for, the round is on its way: neither back nor help may throw it away.
    window->keyBackClicked();
    auto help = eng::MenuItem::create();
    help->setTag(14);
    window->categorySelected(help.get());
    // A further second lets a result or help window appear, if one of the two taps had been
    // accepted.
    run(1);
    const eng::Scene* scene = eng::Director::shared().getRunningScene();
    for (const auto& child : scene->getChildren()) {
        EXPECT_FALSE(dynamic_cast<PracticeScoreWindow*>(child.get()));
        EXPECT_FALSE(dynamic_cast<HelpWindow*>(child.get()));
    }
}

TEST_F(PracticeWindowTest, LeavingDuringThePauseCancelsTheStartAndTakesNothing) {
    auto window = windowOnScreen("5");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    // The local reference keeps the window alive after it leaves the scene, so it can still be
    // asked whether it took coins.
    window->removeFromParentAndCleanup(true);
    // Runs well past the pause of the start, which must no longer fire.
    run(1);
    EXPECT_FALSE(window->coinsTaken());
    EXPECT_EQ(coins(), 5u);
}

TEST_F(PracticeWindowTest, CoinsOwedFromEarlierAreTakenByTheServerBeforeTheRound) {
    // The debt has to be stored before the choice, since it decides whether the start goes through
    // the server.
    eng::UserDefault::shared().setIntegerForKey("prac-coins", 2);
    auto window = windowOnScreen("5");
    ASSERT_TRUE(window);
    window->categoryAction(kind(4), eng::ControlEvent::TouchUpInside);
    // The order matters: the frames carry the choice past its pause and send the request,
    // waitForIdle() waits for it to fail, and draining the queue runs the completion on the main
    // thread.
    run(1);
    eng::HttpClient::shared().waitForIdle();
    eng::drainMainThreadQueue();
    run(0.1f);
    // No server here: the request fails, the round does not start and the player may leave again.
    EXPECT_EQ(alertShown(), text("server_unreachable_try_again_later"));
    EXPECT_FALSE(window->coinsTaken());
    // A failed request leaves the debt in place, so it can be collected at a later start.
    EXPECT_EQ(eng::UserDefault::shared().getIntegerForKey("prac-coins"), 2);

    struct Case {
        std::string body;
        std::string alert;
        bool resync;
        unsigned coins;
        int owed;
    };
    // Error 301 shows the sync alert and asks for a new sync; error 12 does neither. An empty
    // errors list or a body without coins counts as an unreachable server. These four leave 4
    // coins and a debt of 2. The last reply sets the balance to the server's 1 and clears the
    // debt.
    const Case cases[] = {
        {R"({"errors":[[301,{"message":"out of step"}]]})", text("server_sync_issue"), true, 4, 2},
        {R"({"errors":[[12,{"message":"no"}]]})", "", false, 4, 2},
        {R"({"errors":[]})", text("server_unreachable_try_again_later"), false, 4, 2},
        {R"({})", text("server_unreachable_try_again_later"), false, 4, 2},
        {R"({"coinCount":"1","coinGenTs":")" + std::to_string(static_cast<long long>(eng::clock().wallTime())) + "\"}",
         "", false, 1, 0},
    };
    for (const Case& c : cases) {
        // All rows share one window and scene, so the alert and the sync flag of the previous row
        // are cleared first.
        dropAlerts();
        manager().getGameState()->setReSyncRequired(false);
        auto response = eng::HttpResponse::create(eng::HttpRequest::create(), true, 200, c.body);
        // Calls the completion directly with a made-up response, without the network.
        window->coinDeductRequestCompleted(nullptr, response.get());
        EXPECT_EQ(alertShown(), c.alert) << c.body;
        EXPECT_EQ(manager().getGameState()->isReSyncRequired(), c.resync) << c.body;
        EXPECT_EQ(coins(), c.coins) << c.body;
        EXPECT_EQ(eng::UserDefault::shared().getIntegerForKey("prac-coins"), c.owed) << c.body;
    }
}

TEST_F(PracticeWindowTest, TheCoinBarShowsAtMostFifteenCoinsBesideTheWholeBalance) {
    auto window = windowOnScreen("20");
    ASSERT_TRUE(window);
    // The drawn coins stop at the limit although the balance is 20.
    EXPECT_EQ(window->coinsOnScreen(), CoinBar::kMostCoins);
    // This test opened no popup, so closing must also cope with having nothing to close.
    window->closeActivePopup(nullptr);
    EXPECT_EQ(window->activePopup(), nullptr);
}

}  // namespace
