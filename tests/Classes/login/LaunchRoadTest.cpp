// The launch road after the sync: upgrade checks, the store download and the first screen.
#include <algorithm>

#include "LoginFixture.h"
#include "extras/IntroWindow.h"
#include "hub/MainMenuLayer.h"

using login_test::LoginFixture;

namespace {
// The argument is pasted in unquoted, so it must be the text of a JSON object; "{}" stands for no
// version news and no upgrade alert. The false isTutorialDone is what makes the player a new one.
std::string syncWith(const std::string& versions) {
    return R"({"userProfile": {"id": "u-7", "nick": "Ann", "isTutorialDone": false}, "coinCount": 9, "coinGenTs": 1000, "serverTs": 1000,
        "versionsAndCounters": )" +
           versions + R"(, "gameDataJson": "{}"})";
}
void pressBack() { eng::Director::shared().keypadDispatcher().dispatchBack(); }
}  // namespace

TEST_F(LoginFixture, TheOptionalUpgradeGoesOnToTheStoresOnceHoweverItIsClosed) {
    const std::function<void(LoginHandler&)> ways[] = {
        [](LoginHandler& h) { h.continueAfterUpgradeChoice(false); },  // "later"
        [](LoginHandler& h) { h.continueAfterUpgradeChoice(true); },   // "upgrade"
        [](LoginHandler&) { pressBack(); },
    };
    // The three ways share one fixture, so each pass stores the player and logs in again from
    // where the last one ended.
    for (const auto& choose : ways) {
        storePlayer();
        m_server.reply("/serversync", syncWith(R"({"gameVersion": 99})"));
        handler().login(nullptr);
        deliver();
        ASSERT_TRUE(showsText("new_version_available"));
        choose(handler());
        // Repeated with no frame in between, as by a double tap. The road must go on once, and the
        // app store may be opened at most once.
        choose(handler());
        deliver(40);
        EXPECT_TRUE(shows<IntroWindow>());  // a new player's road ends on how-to-play
        EXPECT_FALSE(showsText("new_version_available"));
        EXPECT_LE(std::count_if(m_javaCalls.begin(), m_javaCalls.end(),
                                [](const std::string& call) { return call.starts_with("openURL:"); }),
                  1);
        // Emptied so that the count of openURL calls starts at zero for the next way.
        m_javaCalls.clear();
    }
}

TEST_F(LoginFixture, TheForcedUpgradeCannotBeLeft) {
    storePlayer();
    m_server.reply("/serversync", syncWith(R"({"gameVersion": 99, "forceUpdate": true})"));
    handler().login(nullptr);
    deliver();
    ASSERT_TRUE(showsText("important_update_now"));
    pressBack();
    // Gives the road the same 40 frames that take the other tests to their first screen, so a late
    // move would show.
    deliver(40);
    EXPECT_TRUE(showsText("important_update_now"));
    EXPECT_FALSE(shows<MainMenuLayer>());
}

TEST_F(LoginFixture, AFailedSyncOnTheLaunchRoadOffersRetry) {
    storePlayer();
    m_server.reply("/serversync", R"({"errors": [[1, "x"]]})");
    handler().login(nullptr);
    deliver();
    EXPECT_TRUE(showsText("log_in_failed"));
    EXPECT_TRUE(showsText("retry"));
    // The good reply must be set before the back key, because that press sends the request again.
    m_server.reply("/serversync", syncWith("{}"));
    pressBack();  // the alert's remove target: the retry
    deliver(40);
    EXPECT_TRUE(shows<IntroWindow>());  // a new player's road ends on how-to-play
}

TEST_F(LoginFixture, ANewPlayerStartsTheTutorialAndLogsTheNewUserEventOnce) {
    // User defaults and singletons last through both passes, as only SetUp and TearDown purge
    // them. The second pass is therefore a later launch by a known player: the tutorial starts
    // twice, the new-user event is logged once.
    for (int launch = 0; launch < 2; ++launch) {
        storePlayer();
        m_server.reply("/serversync", syncWith("{}"));
        handler().login(nullptr);
        deliver(40);
        EXPECT_TRUE(shows<IntroWindow>());  // a new player's road ends on how-to-play
    }
    // Compares whole entries in the form "method:first text argument", so a longer event name does
    // not count.
    const auto count = [&](const std::string& call) {
        return std::count(m_javaCalls.begin(), m_javaCalls.end(), call);
    };
    EXPECT_EQ(count("logGAEvent:30_TUT_START"), 2);
    EXPECT_EQ(count("logGAEvent:22_LOGIN_NEW_USER"), 1);
}
