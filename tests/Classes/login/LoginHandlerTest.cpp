/*
 * Checks what the login handler makes of each reply: the code its delegate hears, what is stored
 * and which requests go out. A test sets the reply to a path, calls the handler, runs deliver()
 * and then reads the listener, the user defaults, the model or the server's list of paths. Tests
 * about syncs and updates log in first, so that there is a player to keep or change. Two codes are
 * the client's own: -1 for no HTTP response and 100 for a reply it cannot use.
 */
#include "LoginFixture.h"

using login_test::kProfile;
using login_test::kSync;
using login_test::LoginFixture;

namespace {
// Asks for the shared instance at each use, because SetUp and TearDown purge it and a reference
// kept across them would dangle.
eng::UserDefault& defaults() { return eng::UserDefault::shared(); }
}  // namespace

TEST_F(LoginFixture, ALogInReplyThatFailsReportsTheServersFirstCodeElse100AndChangesNothing) {
    // Only the first row carries a code, so 31 is passed on; an empty error list, a bad status, a
    // missing profile and unreadable text all become 100.
    struct Case {
        const char* body;
        int status;
        int error;
    } const cases[] = {
        {R"({"errors": [[31, "Wrong e-mail or password"]]})", 200, 31},
        {R"({"errors": []})", 200, 100},
        {"Internal error", 500, 100},
        {"{}", 200, 100},
        {"not json", 200, 100},
        // A profile without an id would leave requests unsigned by any player.
        {R"({"nick": "Ann"})", 200, 100},
        {R"({"id": "", "nick": "Ann"})", 200, 100},
    };
    for (const auto& c : cases) {
        m_server.reply("/login", c.body, c.status);
        // The listener serves all the cases, so the codes of the last one must go before the next.
        m_listener->failures.clear();
        handler().loginWithEmail("ann@example.com", "secret-password", m_listener);
        deliver();
        EXPECT_EQ(m_listener->failures, std::vector<int>{c.error}) << c.body;
        // No player was stored beforehand, so an empty id shows that the failed reply wrote
        // nothing.
        EXPECT_EQ(defaults().getStringForKey("userID"), "") << c.body;
    }
    // Never cleared in the loop, so this covers all seven cases at once.
    EXPECT_EQ(m_listener->successes, 0);
    EXPECT_FALSE(logHolds("secret-password"));
}

TEST_F(LoginFixture, ALogInStoresThePlayerAndSyncsBeforeReportingSuccess) {
    m_server.reply("/autoregister", kProfile);
    m_server.reply("/serversync", kSync);
    handler().autoLogin(m_listener);
    deliver();
    EXPECT_EQ(m_listener->successes, 1);
    EXPECT_EQ(defaults().getStringForKey("userID"), "u-7");
    EXPECT_EQ(defaults().getStringForKey("nick"), "Ann");
    // The whole list is compared, so both the order and the absence of a third request count.
    EXPECT_EQ(m_server.paths(), (std::vector<std::string>{"/autoregister", "/serversync"}));
    ASSERT_TRUE(GameManager::sharedManager()->getGameState());
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 9u);
}

TEST_F(LoginFixture, ASyncWithoutAProfileOrWithErrorsFailsWith100AndKeepsTheModel) {
    storePlayer();
    m_server.reply("/serversync", kSync);
    handler().login(m_listener);
    deliver();
    ASSERT_EQ(m_listener->successes, 1);
    // The address is kept to show that a failed sync leaves the same User object in place, not an
    // equal copy.
    const User* before = GameManager::sharedManager()->getUser();
    // Each body breaks one condition: no profile, a profile without an id, errors beside a good
    // profile, and no gameDataJson.
    const char* bodies[] = {
        R"({"coinCount": 3, "gameDataJson": "{}"})",
        R"({"userProfile": {}, "coinCount": 3, "gameDataJson": "{}"})",
        R"({"errors": [[12, "no"]], "userProfile": {"id": "u-9"}, "gameDataJson": "{}"})",
        R"({"userProfile": {"id": "u-9"}})",
    };
    for (const char* body : bodies) {
        m_server.reply("/serversync", body);
        m_listener->failures.clear();
        handler().syncData(m_listener);
        deliver();
        // The third body carries code 12, yet 100 is reported: unlike a log-in, a sync does not
        // pass the server's code on.
        EXPECT_EQ(m_listener->failures, std::vector<int>{100}) << body;
        EXPECT_EQ(GameManager::sharedManager()->getUser(), before) << body;
        EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 9u) << body;
    }
}

TEST_F(LoginFixture, NoHttpResponseIsMinusOneForSyncAndUpdate) {
    storePlayer();
    handler().login(nullptr);  // gives the model a player
    deliver();
    // Points at a local port where nothing is expected to listen, so the connection fails and
    // there is no status to read.
    Server::sharedServer()->setServerBaseURL("http://127.0.0.1:1");
    handler().syncData(m_listener);
    handler().updateFromServer(m_listener);
    deliver();
    // Sync and update report through separate delegate calls, so each list gets its own single -1.
    EXPECT_EQ(m_listener->failures, std::vector<int>{-1});
    EXPECT_EQ(m_listener->updateFailures, std::vector<int>{-1});
}

TEST_F(LoginFixture, AnUpdateKeepsWhatItsReplyLeavesOut) {
    storePlayer();
    m_server.reply("/serversync", kSync);
    handler().login(m_listener);
    deliver();
    // The pointer is used again after the update, so the test relies on the update changing this
    // object in place rather than replacing it.
    GameState* state = GameManager::sharedManager()->getGameState();
    ASSERT_TRUE(state);
    const double genTime = state->getLastCoinGeneratedTime();

    // The reply has coins but no generation time; a missing field must leave the old value, not
    // set it to zero.
    m_server.reply("/updates", R"({"coinCount": 4})");
    handler().updateFromServer(m_listener);
    deliver();
    EXPECT_EQ(m_listener->updates, 1);
    EXPECT_EQ(state->getLastCoinGeneratedTime(), genTime);

    m_server.reply("/updates", R"({"errors": [[5, "x"]]})");
    handler().updateFromServer(m_listener);
    m_server.reply("/updates", "{}");
    handler().updateFromServer(m_listener);
    deliver();
    // Errors and an empty object both end as 100; the server's 5 is not handed on.
    EXPECT_EQ(m_listener->updateFailures, (std::vector<int>{100, 100}));
}

TEST_F(LoginFixture, ThePushTokenIsSentOnlyWhenItChangedAndStoredOnlyFromAReplyThatHasIt) {
    storePlayer();
    m_server.reply("/serversync", kSync);
    m_server.reply("/updatedevicepushids", R"({"status": "ok"})");
    // The stored token equals the current one, so the log-in sends nothing and the single request
    // counted below is the one for tok-2.
    defaults().setStringForKey("pushToken", "tok-1");
    Server::sharedServer()->setPushToken("tok-1");
    handler().login(m_listener);
    deliver();
    handler().updatePushID("tok-2");
    deliver();
    // Kept in a local so that begin() and end() belong to the same list.
    const auto paths = m_server.paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/updatedevicepushids"), 1);
    // The reply had no curDevicePushId, so tok-2 was sent but not stored, and the old token stays.
    EXPECT_EQ(defaults().getStringForKey("pushToken"), "tok-1");

    m_server.reply("/updatedevicepushids", R"({"curDevicePushId": "tok-3"})");
    handler().updatePushID("tok-3");
    deliver();
    EXPECT_EQ(defaults().getStringForKey("pushToken"), "tok-3");

    // Without a player's id no request goes out, so the count stays at 2, for tok-2 and tok-3.
    defaults().setStringForKey("userID", "");
    handler().updatePushID("tok-4");
    deliver();
    const auto later = m_server.paths();
    EXPECT_EQ(std::count(later.begin(), later.end(), "/updatedevicepushids"), 2);
}

TEST_F(LoginFixture, ALaterRequestTakesOverTheDelegateOfOneInFlight) {
    m_server.reply("/login", R"({"errors": [[31, "x"]]})");
    auto second = eng::make<login_test::Listener>();
    handler().loginWithEmail("ann@example.com", "password-1", m_listener);
    handler().loginWithEmail("ann@example.com", "password-2", second);
    deliver();
    EXPECT_TRUE(m_listener->failures.empty());
    // Both replies reach the second listener, because the handler reports to the delegate it was
    // given last, not to one per request.
    EXPECT_EQ(second->failures, (std::vector<int>{31, 31}));
}

TEST_F(LoginFixture, AReplyWhoseDelegateHasGoneIsAppliedAndReportedToNobody) {
    m_server.reply("/autoregister", kProfile);
    m_server.reply("/serversync", kSync);
    handler().autoLogin(m_listener);
    // Drops the listener before any reply is handed over. The player must still be stored, and the
    // report must not touch the object that has gone.
    m_listener.reset();
    deliver();
    EXPECT_EQ(defaults().getStringForKey("userID"), "u-7");
}

TEST_F(LoginFixture, TheAdsSetUpRunsOnceOnTheFirstSyncReplyEvenAFailedOne) {
    storePlayer();
    m_server.reply("/serversync", R"({"errors": [[5, "x"]]})");
    handler().login(m_listener);
    deliver();
    m_server.reply("/serversync", kSync);
    handler().syncData(m_listener);
    deliver();
    EXPECT_EQ(m_listener->failures, std::vector<int>{100});
    EXPECT_EQ(m_listener->successes, 1);
    // The call has no text argument, hence the bare colon. One failed and one good sync together
    // must give a single entry.
    EXPECT_EQ(std::count(m_javaCalls.begin(), m_javaCalls.end(), "performPostGameStateOperations:"), 1);
}
