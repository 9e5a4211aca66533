/*
 * Sends requests through the shared Server to a stub and checks what the stub received:
 * signatures, bodies, addresses and reply tags, along with the log and the lifetime of reply
 * targets. A test calls a request method, lets the answers through with deliverReplies(), then
 * collects the recorded requests with m_stub.take(). Each take() covers the requests since the one
 * before, so a test that loops over cases must take once per pass or its counts run together.
 */
#include <functional>

#include "GameServerStub.h"
#include "engine/storage/Json.h"

namespace {

// Digests worked out by hand from the signing text (fields in byte order, then the constant), outside the game.
struct SignedCase {
    // Label for SCOPED_TRACE, so a failed digest tells which row it came from.
    const char* name;
    std::function<void(Server&)> send;
    // Expected value of the "auth" field in the posted JSON body.
    const char* auth;
};

// A reply target that reports its own end through a flag. The flag belongs to the test and must
// outlive the object, because the destructor writes to it.
class Watched : public ReplyCounter {
public:
    Watched(int* replies, bool* destroyed) : ReplyCounter(replies), m_destroyed(destroyed) {}
    ~Watched() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

}  // namespace

class ServerTest : public ServerFixture {
protected:
    // Returns the body of the one request sent since the last take(). A wrong count is recorded as
    // a failure but does not stop the test; with no request at all the result is a null value, so
    // looking up "auth" in it fails the comparison instead of reading past the end of the list.
    Json::Value onlyBody() {
        deliverReplies();
        const auto seen = m_stub.take();
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? Json::Value() : eng::json::parseOrNull(seen[0].body);
    }
};

TEST_F(ServerTest, SignaturesMatchDigestsWorkedOutByHand) {
    // The comment above a row is its signing text: names and values in byte order. In the second
    // row the argument true is signed as 1, so it has to leave as an integer; a JSON boolean would
    // add its name alone, as the next test shows.
    const SignedCase cases[] = {
        // __ts1767225600 appId android-dexamora.test buildType 01-DEV gameId g-17 gameVersion 1.010000
        {"one text field", [](Server& s) { s.getGameStatusWithGameId("g-17", nullptr); },
         "2dc600891d822dc6bc4cd8faedd2857c"},
        // ... doNotify 1 doSave 0 gameId g-17 gameVersion 1.010000 senderId u-42
        {"integers sign as digits", [](Server& s) { s.sendNudge("g-17", true, nullptr); },
         "e86099ff8c15e2c33b477f778460b582"},
        // ... criteriaList f1f2 gameVersion 1.010000 infoEnums 3 queryBy fb
        {"an array signs its elements",
         [](Server& s) {
             // Elements are joined without a separator: "f1" and "f2" sign as f1f2.
             auto friends = eng::Array::create();
             friends->addObject(eng::String::create("f1"));
             friends->addObject(eng::String::create("f2"));
             s.getLastConnectedTime(friends, 3, "fb", nullptr);
         },
         "6bb03a210e6955cae8498a0029393ab6"},
        // ... gameId g-17 gameJsonData {} gameVersion 1.010000 roundJsonData [] score 120 turnCount 3 turnUserId u-42
        {"a turn",
         [](Server& s) {
             // The keys change on the way out: gameID is signed as gameId and invitedScore as
             // score. The player's id is added as turnUserId although the dictionary has none, and
             // the arguments "[]" and "{}" become roundJsonData and gameJsonData.
             auto turn = eng::Dictionary::create();
             turn->setText("g-17", "gameID");
             turn->setText("120", "invitedScore");
             turn->setText("3", "turnCount");
             s.doTurn(false, turn, "[]", "{}", nullptr);
         },
         "c50e74b56ad885c8523781bba1d7a863"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.send(server());
        EXPECT_EQ(onlyBody()["auth"], row.auth);
    }
}

TEST_F(ServerTest, BooleansRealsAndNullSignAsTheirNameOnly) {
    Json::Value object(Json::objectValue);
    object["flag"] = false;
    object["ratio"] = 2.5;
    // An unsigned number also adds its name alone, while the signed 0 of isRandom below adds its
    // digit.
    object["big"] = Json::UInt(7);
    object["none"] = Json::Value();
    object["isRandom"] = 0;
    // A version supplied by the caller is overwritten before signing, so the digest covers
    // 1.010000 and not 9.9.
    object["gameVersion"] = "9.9";
    // Inside a list the rule differs from the top level: 1, "a" and true add "1atrue", while null
    // and 2.5 add nothing.
    object["list"].append(1);
    object["list"].append("a");
    object["list"].append(true);
    object["list"].append(Json::Value());
    object["list"].append(2.5);
    server().appendAuthAndTS(object);
    // __ts1767225600 appId android-dexamora.test big buildType 01-DEV flag gameVersion 1.010000 isRandom 0
    // list 1atrue none ratio
    EXPECT_EQ(object["auth"], "32557cb85f7de4dbe37833c05a70c7a7");
    EXPECT_EQ(object["gameVersion"], "1.010000");
    server().appendAuthAndTS(object);  // signing again never signs the old signature
    EXPECT_EQ(object["auth"], "32557cb85f7de4dbe37833c05a70c7a7");
}

TEST_F(ServerTest, PasswordsReachTheServerButNeverTheLog) {
    auto profile = eng::Dictionary::create();
    profile->setText("s3cret-pw", "password");
    server().loginWithEmail("ann@example.com", "s3cret-pw", nullptr);
    server().registerWithEmail("ann@example.com", "s3cret-pw", nullptr);
    server().updateProfile(profile, nullptr);
    deliverReplies();
    const auto seen = m_stub.take();
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& request : seen)
        EXPECT_NE(request.body.find("s3cret-pw"), std::string::npos);

    // The log is read after the replies are in, so lines written while handling them are searched
    // too.
    const auto lines = logLines();
    const std::string loginLine = "Login Email URL = " + m_stub.address() + "/api/login   -- Parameter = {";
    // Finding the login line first proves that logging was on; otherwise the search for the
    // password below would pass on an empty log.
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(loginLine); }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Register Email URL = "); }));
    for (const auto& line : lines)
        EXPECT_EQ(line.find("s3cret-pw"), std::string::npos) << line;
}

TEST_F(ServerTest, SyncAndUpdatesWaitForALoggedInPlayer) {
    // An empty player id stands for nobody being logged in.
    m_playerId.clear();
    auto listener = eng::make<ReplyCounter>();
    server().serverSync({listener.get(), &ReplyCounter::onReply});
    server().getUpdates({listener.get(), &ReplyCounter::onReply});
    deliverReplies();
    EXPECT_TRUE(m_stub.take().empty());
    // The skipped calls do not report a failure to the listener either; it hears nothing at all.
    EXPECT_EQ(listener->replies, 0);
}

TEST_F(ServerTest, ARequestHoldsItsTargetUntilTheReply) {
    int replies = 0;
    bool destroyed = false;
    {
        // The inner block drops the test's own reference, so from its end until the reply the
        // request alone keeps the target alive.
        auto target = eng::make<Watched>(&replies, &destroyed);
        server().getNews({target.get(), &ReplyCounter::onReply});
    }
    EXPECT_FALSE(destroyed);
    deliverReplies();
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(destroyed);

    server().sendNudge("g-17", false, nullptr);  // fire and forget: sent, and the reply dropped
    deliverReplies();
    // Nothing was taken earlier in this test, so the count covers both getNews and the nudge.
    EXPECT_EQ(m_stub.take().size(), 2u);
}

TEST_F(ServerTest, GetRequestsCarryEncodedAddressesAndTags) {
    struct GetCase {
        std::function<void(Server&, Server::Reply)> send;
        const char* target;
        const char* tag;
    };
    // Keys are encoded as one path segment: a slash becomes %2F, and a key that is just ".." has
    // its dots encoded too, or it would read as the parent directory. A leaderboard's tag is its
    // category number as text, and the unknown category 7 still sends a request, with an empty
    // catId.
    const GetCase cases[] = {
        {[](Server& s, Server::Reply r) { s.getResource("pic-1", "t-9", r); }, "/api/resource/get/bykey/pic-1", "t-9"},
        {[](Server& s, Server::Reply r) { s.getResource("a b/../c?d", "t-1", r); },
         "/api/resource/get/bykey/a%20b%2F..%2Fc%3Fd", "t-1"},
        {[](Server& s, Server::Reply r) { s.getResource("..", "t-2", r); }, "/api/resource/get/bykey/%2E%2E", "t-2"},
        {[](Server& s, Server::Reply r) { s.getLeaderBoard(0, r); }, "/api/lb/fetch?catId=mc", "0"},
        {[](Server& s, Server::Reply r) { s.getLeaderBoard(4, r); }, "/api/lb/fetch?catId=puzzle", "4"},
        {[](Server& s, Server::Reply r) { s.getLeaderBoard(7, r); }, "/api/lb/fetch?catId=", "7"},
        {[](Server& s, Server::Reply r) { s.getLeaderBoardByLeaderboardId(2, "w-1&catId=9", r); },
         "/api/lb/fetch?leaderboardId=w-1%26catId%3D9&catId=logic", "2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target);
        auto listener = eng::make<ReplyCounter>();
        row.send(server(), {listener.get(), &ReplyCounter::onReply});
        deliverReplies();
        const auto seen = m_stub.take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "GET");
        // The stub compares the raw target, so the escapes must arrive exactly as written in the
        // table.
        EXPECT_EQ(seen[0].target, row.target);
        EXPECT_TRUE(seen[0].body.empty());
        EXPECT_EQ(listener->replies, 1);
        EXPECT_EQ(listener->lastTag, row.tag);
    }
}

TEST_F(ServerTest, TheAddressComesFromTheSettingsUnlessTheAppGivesOne) {
    const auto key = eng::String::create("k 1");
    EXPECT_EQ(server().getResourcePathForKey(key)->value(), m_stub.address() + "/api/resource/get/bykey/k%201");
    // A null key gives a null path, not an address that ends in a slash.
    EXPECT_FALSE(server().getResourcePathForKey(nullptr));

    // Clearing the address given by the app lets the one from the settings through. Its trailing
    // slash is dropped, so paths that begin with a slash can be appended directly.
    server().setServerBaseURL({});
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"serverBaseURL": "https://game.example/v1/"})"));
    EXPECT_EQ(server().serverBaseURL(), "https://game.example/v1");
}
