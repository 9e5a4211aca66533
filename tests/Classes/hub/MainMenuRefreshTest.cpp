/*
 * Drives the menu's refresh mostly by calling its reply handlers directly, so that success and
 * failure can be played in any order. A test loads the model with sync, puts a menu on screen,
 * starts a refresh and then delivers the reply. It checks what the refresh touches: the one
 * blocker over the scene, the spinner in the scroll container and the lists of matches. The
 * server-fetch flag, the login handler's delegate and the stored cache time live outside the menu,
 * so tests set or restore what they depend on. The last test adds a match fetch, because it
 * competes with the refresh for the same blocker.
 */
#include "MainMenuFixture.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "login/LoginHandler.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"

using namespace model_test;

namespace {

class MainMenuRefreshTest : public MainMenuFixture {
protected:
    // Returns the first alert among the scene's children, or null. An older alert would therefore
    // hide a newer one, so a test that opens several has to clear the scene in between.
    static AlertMessagePopup* alert() {
        for (auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<AlertMessagePopup*>(child.get())) return popup;
        return nullptr;
    }
    static std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
    // The spinner sits inside the scroll container with the lists, not on the menu itself, so
    // rebuilding the content takes it away too. Null means that none shows.
    static eng::Node* spinner(MainMenuLayer* menu) {
        return menu->getScrollView()->getContainer()->getChildByTag(MainMenuLayer::kTagSpinner);
    }
};

TEST_F(MainMenuRefreshTest, ARefreshWaitsUnderABlockerWithASpinner) {
    sync(1, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->refreshAndReloadWindow();
    // No frame has run since the call, so the blocker and the spinner go up within it, before any
    // request is answered.
    EXPECT_TRUE(BlockingLayer::current());
    EXPECT_TRUE(spinner(menu));
    EXPECT_FALSE(alert());
}

TEST_F(MainMenuRefreshTest, AMenuThatLeavesHearsNothingMoreOfItsRefresh) {
    sync(1, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->refreshAndReloadWindow();
    // Fifty frames of 1/60 s are about 0.83 s. By then the request must have gone out, with the
    // menu registered as the one to hear the reply.
    for (int frame = 0; frame < 50; ++frame)
        eng::Director::shared().mainLoop(1 / 60.0f);
    LoginHandlerDelegate* self = menu.get();
    ASSERT_EQ(LoginHandler::sharedHandler()->getDelegate(), self) << "the request is out";
    menu->removeFromParent();
    // The local menu still holds a reference, so leaving the scene is what has to withdraw the
    // delegate; waiting for destruction would be too late.
    EXPECT_NE(LoginHandler::sharedHandler()->getDelegate(), self);
}

TEST_F(MainMenuRefreshTest, NothingRefreshesWhileTheMenuTutorialIsDue) {
    // The last argument, false, leaves the menu tutorial still to be done. The request is then
    // dropped without a blocker or a spinner.
    sync(0, 0, 0, "10", false);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->refreshAndReloadWindow();
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_FALSE(spinner(menu));
}

TEST_F(MainMenuRefreshTest, AFailedRefreshKeepsTheOldListsAndSaysWhy) {
    struct Case {
        bool update;
        int error;
        const char* title;
        const char* message;
    };
    // From either handler, -1 gives the unreachable message and 100 the message about loading. The
    // title differs in one case only: an update that fails with 100 says "error" instead of
    // "oops".
    for (Case c : {Case{false, -1, "oops", "server_unreachable_try_again_later"},
                   Case{false, 100, "oops", "sorry_unable_load_data"},
                   Case{true, -1, "oops", "server_unreachable_try_again_later"},
                   Case{true, 100, "error", "sorry_unable_load_data"}}) {
        // Takes away the menu and alert of the previous case. Otherwise alert() would find the old
        // alert first and the texts would be compared with the wrong one.
        eng::Director::shared().getRunningScene()->removeAllChildren();
        sync(1, 0);
        auto menu = menuOnScreen();
        ASSERT_TRUE(menu);
        // Raised beforehand, so that a failure which cleared it would be noticed.
        MainMenuLayer::setServerFetch(true);
        menu->refreshAndReloadWindow();
        auto* list = menu->getYourTurnList();
        c.update ? menu->updateFailed(c.error) : menu->loginFailed(c.error);
        EXPECT_FALSE(BlockingLayer::current()) << c.error;
        EXPECT_FALSE(spinner(menu));
        EXPECT_EQ(menu->getYourTurnList(), list) << "the old content stays";
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->getTitleLabel()->getString(), text(c.title));
        EXPECT_EQ(alert()->getMessageLabel()->getString(), text(c.message));
        EXPECT_TRUE(MainMenuLayer::getServerFetch()) << "the flag waits for a refresh that worked";
    }
    // The flag is static and outlives the menu, so it is put back for the tests that follow.
    MainMenuLayer::setServerFetch(false);
}

TEST_F(MainMenuRefreshTest, AnUpdateRebuildsTheListsFromTheModelAndRestartsBothClocks) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    MainMenuLayer::setServerFetch(true);
    menu->refreshAndReloadWindow();
    // Without a match there is no list object at all, rather than an empty one.
    EXPECT_FALSE(menu->getYourTurnList());
    // Changes the model only; the menu takes up the two matches and the one match when the update
    // reports success.
    sync(2, 1);
    // Raised by hand, so that the check below can see the successful update clear it.
    manager().getGameState()->setReSyncRequired(true);
    menu->updateSuccessfull();
    EXPECT_FALSE(BlockingLayer::current());
    ASSERT_TRUE(menu->getYourTurnList());
    EXPECT_EQ(menu->getYourTurnList()->getGames()->count(), 2u);
    EXPECT_TRUE(menu->getTheirTurnList());
    EXPECT_FALSE(MainMenuLayer::getServerFetch());
    EXPECT_FALSE(manager().getGameState()->isReSyncRequired());
    EXPECT_FALSE(spinner(menu)) << "the spinner went with the old content";
}

TEST_F(MainMenuRefreshTest, ReleasingAListPulledPastEightyUnitsStartsARefresh) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    auto* view = menu->getScrollView();
    // The offset at which the list rests at its top. With a view 600 high and content 800 high it
    // would be -200, and the pull below would set -281, which is 81 past it.
    const float top = view->getViewSize().height - view->getContentSize().height;
    auto touch = eng::make<eng::Touch>(1, eng::Vec2{320, 300});
    ASSERT_TRUE(menu->touchBegan(touch));
    view->setContentOffset({0, top - 81});
    // The offset was set by hand, one unit past the eighty. This small move only makes the menu
    // look at it and arm the refresh.
    touch->moveTo({320, 300.5f});
    menu->touchMoved(touch);
    EXPECT_EQ(menu->getPullLabel()->getString(), text("release_to_refresh"));
    menu->touchEnded(touch);
    // Letting go disarms the pull as it starts the refresh, so the next touch begins afresh.
    EXPECT_FALSE(menu->isRefreshArmed());
    EXPECT_TRUE(BlockingLayer::current()) << "the refresh is waiting";
}

TEST_F(MainMenuRefreshTest, ThePictureCacheIsWipedOnceADay) {
    sync(0, 0);
    const double now = manager().getGameState()->getCurrentTime();
    // A day is 24 * 60 * 60 = 86400 seconds and the limit is inclusive: at 86399 the stored time
    // stays as it was, at 86400 it becomes now.
    for (auto [age, wiped] : {std::pair{86399.0, false}, std::pair{86400.0, true}}) {
        eng::UserDefault::shared().setDoubleForKey("lastCacheClearTime", now - age);
        // Creating a menu is what runs the check; the stored time shows whether it acted.
        ASSERT_TRUE(MainMenuLayer::getMainMenuLayar());
        EXPECT_EQ(eng::UserDefault::shared().getDoubleForKey("lastCacheClearTime"), wiped ? now : now - age) << age;
    }
}

}  // namespace

TEST_F(MainMenuRefreshTest, TheRefreshAndAMatchFetchNeverLiftEachOthersBlocker) {
    sync(0, 1);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->updateSuccessfull();  // the refresh on entry has answered, and the lists are rebuilt
    // Holds the list beyond its menu, since the scene is emptied below and the list still has to
    // receive a late reply.
    eng::Ref<TheirTurnTableView> list{menu->getTheirTurnList()};
    ASSERT_TRUE(list);
    Game* game = list->getGames()->at<Game>(0);
    ASSERT_TRUE(game && !game->getIsFetched());
    ASSERT_FALSE(BlockingLayer::current());

    // A row's match is being fetched when the refresh on return to the foreground answers.
    list->loadGame(game);
    BlockingLayer* fetching = BlockingLayer::current();
    ASSERT_TRUE(fetching);
    // With the fetch's blocker already up, the refresh cannot raise one of its own. Its replies,
    // whether success, failure or a finished store download, must then lower nothing.
    menu->refreshAndReloadWindow();
    menu->updateSuccessfull();
    menu->loginFailed(-1);
    menu->allStoreDownloaded();
    EXPECT_EQ(BlockingLayer::current(), fetching) << "the refresh's replies leave the fetch's blocker up";
    // An empty reply is enough to end the fetch, and with it the fetch's blocker.
    list->onHttpRequestCompleted(nullptr, nullptr);
    EXPECT_FALSE(BlockingLayer::current()) << "the fetch's reply lowers it";

    // The other way round: a late fetch reply during a refresh.
    eng::Director::shared().getRunningScene()->removeAllChildren();
    menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->refreshAndReloadWindow();
    BlockingLayer* refreshing = BlockingLayer::current();
    ASSERT_TRUE(refreshing);
    // The list of the removed menu answers late. The blocker now up belongs to the refresh, so
    // only the refresh's own reply may lower it.
    list->onHttpRequestCompleted(nullptr, nullptr);
    EXPECT_EQ(BlockingLayer::current(), refreshing);
    menu->updateSuccessfull();
    EXPECT_FALSE(BlockingLayer::current());
}
