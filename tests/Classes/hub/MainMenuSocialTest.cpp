// The menu's social roads: the page like with its reward and retry, and the friends' last-connect times.

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "engine/net/HttpResponse.h"
#include "kit/AlertMessagePopup.h"
#include "kit/CoinsRecievedAnimation.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"

namespace {

// Builds a finished reply to hand straight to a handler. By default it is a success with code 200;
// passing false and -1 plays a connection that failed.
eng::Ref<eng::HttpResponse> reply(std::string body, bool succeeded = true, long code = 200) {
    auto request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    return eng::HttpResponse::create(request, succeeded, code, std::move(body));
}

std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// The mark that a page like is pending is static and outlives each menu. It is cleared before and
// after every test, so that none starts in the middle of another's like.
class MainMenuSocialTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        MainMenuLayer::setPageLikePending(false);
    }
    void TearDown() override {
        MainMenuLayer::setPageLikePending(false);
        MainMenuFixture::TearDown();
    }
    // Lists the alerts in the scene's child order; the tests read back() as the newest.
    static std::vector<AlertMessagePopup*> alerts() {
        std::vector<AlertMessagePopup*> found;
        for (auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<AlertMessagePopup*>(child.get())) found.push_back(popup);
        return found;
    }
    // Gives empty text for a null popup or one without a message label, so that a comparison fails
    // instead of crashing.
    static std::string message(const AlertMessagePopup* popup) {
        return popup && popup->getMessageLabel() ? popup->getMessageLabel()->getString() : std::string{};
    }
    // The coins are children of the menu, while the alerts are children of the scene.
    static bool coinsFlying(MainMenuLayer* menu) {
        for (auto& child : menu->getChildren())
            if (dynamic_cast<CoinsRecievedAnimation*>(child.get())) return true;
        return false;
    }
    GameState& state() { return *manager().getGameState(); }
};

TEST_F(MainMenuSocialTest, ARecordedLikeShowsItsRewardAndTheCoinsFlyInOnceTheAlertCloses) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    // The two amounts have separate uses: reward, 10, goes into the alert's text, and coinCount,
    // 25, is the balance the state ends with.
    menu->flagUpdateRequestCompleted(nullptr,
                                     reply(R"({"flagTitle":"fb","reward":10,"coinCount":25,"coinGenTs":100})"));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(message(alerts().front()), text("you_have_been_awarded") + " 10 " + text("coins") + "!");
    EXPECT_TRUE(state().getFlagValueForKey("fb"));
    EXPECT_EQ(state().getCoins(), 25);
    EXPECT_FALSE(coinsFlying(menu)) << "the coins wait for the alert";
    // The closing is reported by hand. It starts the coins and sets the awarded amount back to 0,
    // so that closing some later alert does not send them flying again.
    menu->AlertMessagePopUpClosed(alerts().front());
    EXPECT_TRUE(coinsFlying(menu));
    EXPECT_EQ(menu->getAwardedCoins(), 0);
}

TEST_F(MainMenuSocialTest, ALikeWithoutARewardThanksAndAnimatesNothing) {
    // A reward of 0 and a missing reward count as the same: thanks, and no coins.
    for (const char* body : {R"({"flagTitle":"fb","reward":0})", R"({"flagTitle":"fb"})"}) {
        SCOPED_TRACE(body);
        sync(0, 0);
        auto menu = menuOnScreen();
        ASSERT_TRUE(menu);
        menu->flagUpdateRequestCompleted(nullptr, reply(body));
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(message(alerts().front()), text("page_liked_thanks_support"));
        menu->AlertMessagePopUpClosed(alerts().front());
        EXPECT_FALSE(coinsFlying(menu));
        // Both rounds share one scene, so the alert and the menu have to go before the next round
        // expects exactly one alert.
        alerts().front()->removeFromParent();
        menu->removeFromParent();
    }
}

TEST_F(MainMenuSocialTest, AFailedRecordKeepsItsRequestForRetryAndGivesNothing) {
    const struct {
        // A failed connection, an object without the expected fields, a list of errors and text
        // that is not JSON. A code of 200 alone does not make a success; all four lead to the same
        // alert.
        const char* body;
        bool succeeded;
        long code;
    } cases[] = {{"", false, -1}, {"{}", true, 200}, {R"({"errors":[{"code":5}]})", true, 200}, {"oops", true, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Starts from ten coins, so that the check below can tell an untouched balance.
        sync(0, 0, 0, "10");
        auto menu = menuOnScreen();
        ASSERT_TRUE(menu);
        menu->flagUpdateRequestCompleted(nullptr, reply(c.body, c.succeeded, c.code));
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(message(alerts().front()), text("server_unreachable_try_again"));
        // The request is kept so that it can be sent again; the flag and the coins change only
        // after a good reply.
        EXPECT_TRUE(menu->hasStoredFlagRequest());
        EXPECT_FALSE(state().getFlagValueForKey("fb"));
        EXPECT_EQ(state().getCoins(), 10);
        alerts().front()->removeFromParent();
        menu->removeFromParent();
    }
}

TEST_F(MainMenuSocialTest, AnAlreadyRecordedLikeOpensNoPageAndIsNotSentAgain) {
    sync(0, 0);
    state().setFlagValueForKey("fb", true);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    menu->fbConnectOpenFBPageLike();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(message(alerts().front()), text("already_liked_fb_page"));
    EXPECT_FALSE(menu->isPageLikePending());
    // Compared with the state before rather than with null, because the refresh on entry may
    // already have a blocker up.
    BlockingLayer* before = BlockingLayer::current();
    menu->fbPageLiked(true);
    EXPECT_EQ(BlockingLayer::current(), before) << "nothing is sent";
}

TEST_F(MainMenuSocialTest, TheCheckOnReturnRunsOnceAtATimeAndALikeIsSentBehindTheBlocker) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    // A like goes through three steps: opening the page marks it pending, the check on return
    // trades that mark for a running check, and fbPageLiked brings the answer and ends the check.
    menu->fbConnectOpenFBPageLike();
    EXPECT_TRUE(menu->isPageLikePending()) << "the page opened";
    menu->checkFacebookLike();
    EXPECT_FALSE(menu->isPageLikePending());
    EXPECT_TRUE(menu->isPageLikeCheckPending());
    // Only one blocker can be up at a time, so this one has to go before a blocker can show
    // whether a like was sent.
    BlockingLayer::removeBlockingLayer(MainMenuLayer::kRefreshBlocker);  // the refresh's, on return to the foreground
    menu->fbPageLiked(false);
    EXPECT_FALSE(menu->isPageLikeCheckPending());
    EXPECT_FALSE(BlockingLayer::current()) << "an unliked page sends nothing";
    // The first check has had its answer, so another may run; this time the page is liked.
    menu->checkFacebookLike();
    menu->fbPageLiked(true);
    EXPECT_TRUE(BlockingLayer::current()) << "the like is sent";
}

TEST_F(MainMenuSocialTest, LastConnectTimesAreKeptOnlyFromAGoodReply) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    // A reply with errors is no list of times: kept, it would hide every friend's time for a quarter of an hour.
    menu->fbFriendLastConnectReceived(nullptr, reply(R"({"errors":[{"code":1}]})"));
    EXPECT_FALSE(manager().isFriendsLastConnectTimeAvailable());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(message(alerts().front()), text("server_error_try_again_later"));
    // The alert from the first reply is still in the scene, so the newer one is read from the
    // back.
    menu->fbFriendLastConnectReceived(nullptr, reply("", false, -1));
    EXPECT_EQ(message(alerts().back()), text("server_unreachable_try_again_later"));
    // A good reply maps a friend's id to a time, written as a string of digits. It is the only one
    // of the three that makes the times available.
    menu->fbFriendLastConnectReceived(nullptr, reply(R"({"900000000000001":"1767225600"})"));
    EXPECT_TRUE(manager().isFriendsLastConnectTimeAvailable());
}

TEST_F(MainMenuSocialTest, FriendsThatNobodyAskedForAreIgnored) {
    sync(0, 0);
    auto menu = menuOnScreen();
    ASSERT_TRUE(menu);
    BlockingLayer* before = BlockingLayer::current();
    menu->fbFriendsListSuccess(eng::Array::create());
    EXPECT_EQ(BlockingLayer::current(), before);
    // Marks the friends as asked for. The failed reply then takes the mark away and tells the
    // player, whereas the unasked list above changed nothing.
    menu->fetchFreindsForTutorial();
    EXPECT_TRUE(menu->isFriendsRequestPending());
    menu->fbFriendRequestFailed();
    EXPECT_FALSE(menu->isFriendsRequestPending());
    EXPECT_EQ(message(alerts().back()), text("server_unreachable_try_again_later"));
}

}  // namespace
