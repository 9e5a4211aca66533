// Every request of the game, as a real server receives it: path, fields, JSON types and the signature.
#include <openssl/evp.h>

#include <functional>
#include <map>
#include <set>

#include "GameServerStub.h"
#include "engine/storage/Json.h"

namespace {

using Send = std::function<void(Server&, Server::Reply)>;

// One row of the table: how to send a request and what must arrive. fields names the whole body
// apart from the common signing fields, so a field the row forgets fails the test just as one the
// request forgets. values adds exact contents where the type alone says too little.
struct RequestCase {
    const char* name;
    Send send;
    const char* path;
    std::map<std::string, char> fields;  // name -> 's' string, 'i' integer, 'a' array
    std::map<std::string, Json::Value> values = {};
    // Must come back on the reply's request. The goods rows expect their root id here, the others
    // an empty tag.
    const char* tag = "";
};

// setText() takes the value before the key, the reverse of the order in the braces.
eng::Ref<eng::Dictionary> dict(std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto out = eng::Dictionary::create();
    for (const auto& [key, value] : entries)
        out->setText(value, key);
    return out;
}

eng::Ref<eng::Array> texts(std::initializer_list<const char*> items) {
    auto out = eng::Array::create();
    for (const char* item : items)
        out->addObject(eng::String::create(item));
    return out;
}

// The signing rule worked out again from the received body, with OpenSSL's digest used directly.
std::string expectedAuth(const Json::Value& body, const std::string& constant) {
    // Names are ordered byte by byte, whatever order the body has, and capitals sort before small
    // letters: gameVersion precedes gameuserId because 'V' is less than 'u'. A case-blind sort
    // would give another digest.
    std::map<std::string, const Json::Value*> sorted;
    for (const auto& name : body.getMemberNames())
        if (name != "auth") sorted[name] = &body[name];
    std::string text;
    // Names and values are joined without separators. The news request, which has no fields of its
    // own, gives "__ts1767225600appIdandroid-dexamora.testbuildType01-DEVgameVersion1.010000"
    // before the constant is added.
    for (const auto& [name, value] : sorted) {
        text += name;
        if (value->isString()) text += value->asString();
        // Compares the exact type because isInt() also accepts a real such as 2.0. A real, a
        // boolean or a null adds its name alone.
        if (value->type() == Json::intValue) text += std::to_string(value->asInt64());
        // An array adds its text items back to back, so criteriaList with f1 and f2 contributes
        // "criteriaListf1f2". Items of other types add nothing.
        if (value->isArray())
            for (const auto& item : *value)
                text += item.isString() ? item.asString() : "";
    }
    // The constant closes the text and isn't itself a field of the body.
    text += constant;
    unsigned char digest[16];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    // Two digits per byte, zero-padded: 0x0a must give "0a", or the result would be shorter than
    // the 32 characters that 16 bytes make.
    for (unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

// The rows run after this function has returned, so the lambdas that need a dictionary or a list
// capture its Ref by value with [=]. Capturing by reference would leave them pointing at dead
// locals.
std::vector<RequestCase> requestCases() {
    // Holds both a player id and a social id: only invitedID may be sent, as invitedId, and
    // invitedFbid must leave no trace in the body. The texts "0" and "1" of isRandom and turnCount
    // become JSON integers, while the score stays text.
    const auto turn = dict({{"invitedID", "u-7"},
                            {"invitedFbid", "fb-7"},
                            {"giftsUsed", "[]"},
                            {"clientGameId", "c-1"},
                            {"invitedScore", "120"},
                            {"isRandom", "0"},
                            {"turnCount", "1"}});
    // Without invitedID the social id goes out, as invitedFacebookId. "true" must turn into the
    // integer 1, and the absent giftsUsed and clientGameId must be left out rather than sent
    // empty.
    const auto botTurn =
        dict({{"invitedFbid", "fb-7"}, {"invitedScore", "90"}, {"isRandom", "true"}, {"turnCount", "1"}});
    // The platform id is sent as invitedGameCenterId when it is the only one given. An empty
    // isRandom still goes out, as 0.
    const auto gcTurn = dict({{"invitedGCID", "gc-7"}, {"invitedScore", "5"}, {"isRandom", ""}, {"turnCount", "2"}});
    // gameID names a running game and is sent as gameId. The dictionary serves the turn against a
    // player and the one against the computer, which carry the same fields to different paths.
    const auto nextTurn = dict({{"gameID", "g-17"}, {"invitedScore", "80"}, {"turnCount", "3"}, {"giftsUsed", "[1]"}});
    // No gameID yet, so no gameId may be sent. Practice turns read score where the others read
    // invitedScore.
    const auto firstPractice = dict({{"score", "40"}, {"turnCount", "0"}});
    // Once the game has an id, gameId goes along. giftsUsed is sent as JSON text even when its
    // list is empty.
    const auto laterPractice = dict({{"gameID", "p-3"}, {"score", "41"}, {"turnCount", "2"}, {"giftsUsed", "[]"}});
    // "30 years" must arrive as the integer 30, from the leading digits. countryDisplayFlag
    // becomes an integer too, but enableRoundReview stays the text "1", and the key "unknown" must
    // not reach the body.
    const auto profile = dict({{"nick", "Zoë"},
                               {"password", "n3w-pass"},
                               {"age", "30 years"},
                               {"countryDisplayFlag", "1"},
                               {"enableRoundReview", "1"},
                               {"unknown", "x"}});
    // One list, two encodings: the last-connected request sends it as a JSON array, while the
    // invitation packs it into a single string that holds the array's JSON text and a final
    // newline.
    const auto friends = texts({"f1", "f2"});

    using S = Server;
    using R = Server::Reply;
    // Several rows send the same request with and without an optional value. Empty age, gender,
    // old push token and avatar properties are left out, and so is maxAutoAccept at 0 or -1.
    // Version 0 counts as a version and is sent, while -1 is not. A null invitation list differs:
    // fbIds still goes out, as an empty string. Given several ids, a search sends only the nick
    // and an existence check only the social id.
    return {
        {"login by e-mail",
         [](S& s, R r) { s.loginWithEmail("ann@example.com", "pw-1", r); },
         "/login",
         {{"email", 's'}, {"password", 's'}}},
        {"register by e-mail",
         [](S& s, R r) { s.registerWithEmail("ann@example.com", "pw-1", r); },
         "/registerwithemail",
         {{"email", 's'}, {"password", 's'}}},
        {"log-in by social id", [](S& s, R r) { s.loginWithFB("fb-1", r); }, "/login", {{"facebookId", 's'}}},
        {"register by social id",
         [](S& s, R r) { s.registerWithFB("fb-1", "Ann", "21", "f", r); },
         "/registerwithfacebook",
         {{"facebookId", 's'}, {"nick", 's'}, {"age", 's'}, {"gender", 's'}}},
        {"register without age or gender",
         [](S& s, R r) { s.registerWithFB("fb-1", "Ann", {}, {}, r); },
         "/registerwithfacebook",
         {{"facebookId", 's'}, {"nick", 's'}}},
        {"guest", [](S& s, R r) { s.autoLogin(r); }, "/autoregister", {}},
        {"sync",
         [](S& s, R r) { s.serverSync(r); },
         "/serversync",
         {{"gameuserId", 's'},
          {"deviceId", 's'},
          {"deviceType", 's'},
          {"deviceOs", 's'},
          {"deviceOsVersion", 's'},
          {"gameVersion", 's'},
          {"devicePushId", 's'}},
         {{"gameVersion", "1.010000"}, {"deviceOsVersion", "14"}, {"devicePushId", "push-1"}}},
        {"updates", [](S& s, R r) { s.getUpdates(r); }, "/updates", {{"gameuserId", 's'}}},
        {"push token",
         [](S& s, R r) { s.updatePushToken("u-42", "old", "new", r); },
         "/updatedevicepushids",
         {{"gameuserId", 's'}, {"preDevicePushId", 's'}, {"curDevicePushId", 's'}}},
        {"first push token",
         [](S& s, R r) { s.updatePushToken("u-42", "", "new", r); },
         "/updatedevicepushids",
         {{"gameuserId", 's'}, {"curDevicePushId", 's'}}},
        {"new game: the player id wins over the others",
         [=](S& s, R r) { s.startGame(false, turn, "[]", "{}", r); },
         "/gameplay",
         {{"initiaterId", 's'},
          {"invitedId", 's'},
          {"giftsUsed", 's'},
          {"clientGameId", 's'},
          {"roundJsonData", 's'},
          {"score", 's'},
          {"isRandom", 'i'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'}},
         {{"invitedId", "u-7"}, {"score", "120"}, {"isRandom", 0}, {"turnCount", 1}}},
        {"new game against the computer",
         [=](S& s, R r) { s.startGame(true, botTurn, "[]", "{}", r); },
         "/botGamePlay",
         {{"initiaterId", 's'},
          {"invitedFacebookId", 's'},
          {"roundJsonData", 's'},
          {"score", 's'},
          {"isRandom", 'i'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'}},
         {{"isRandom", 1}}},
        {"new game by platform id",
         [=](S& s, R r) { s.startGame(false, gcTurn, "[]", "{}", r); },
         "/gameplay",
         {{"initiaterId", 's'},
          {"invitedGameCenterId", 's'},
          {"roundJsonData", 's'},
          {"score", 's'},
          {"isRandom", 'i'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'}},
         {{"isRandom", 0}, {"turnCount", 2}}},
        {"turn",
         [=](S& s, R r) { s.doTurn(false, nextTurn, "[]", "{}", r); },
         "/gameplay",
         {{"turnUserId", 's'},
          {"gameId", 's'},
          {"roundJsonData", 's'},
          {"score", 's'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'},
          {"giftsUsed", 's'}},
         {{"gameId", "g-17"}, {"turnCount", 3}}},
        {"turn against the computer",
         [=](S& s, R r) { s.doTurn(true, nextTurn, "[]", "{}", r); },
         "/botGamePlay",
         {{"turnUserId", 's'},
          {"gameId", 's'},
          {"roundJsonData", 's'},
          {"score", 's'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'},
          {"giftsUsed", 's'}}},
        {"first practice turn",
         [=](S& s, R r) { s.doTurnForSinglePlayer(firstPractice, "{}", r); },
         "/singlePlayerGameplay",
         {{"turnUserId", 's'}, {"score", 's'}, {"gameJsonData", 's'}, {"turnCount", 'i'}}},
        {"later practice turn",
         [=](S& s, R r) { s.doTurnForSinglePlayer(laterPractice, "{}", r); },
         "/singlePlayerGameplay",
         {{"gameId", 's'},
          {"turnUserId", 's'},
          {"score", 's'},
          {"gameJsonData", 's'},
          {"turnCount", 'i'},
          {"giftsUsed", 's'}}},
        {"game", [](S& s, R r) { s.getGame("g-17", r); }, "/gamedata", {{"gameId", 's'}, {"gameuserId", 's'}}},
        {"game status", [](S& s, R r) { s.getGameStatusWithGameId("g-17", r); }, "/gamestatus", {{"gameId", 's'}}},
        {"resign", [](S& s, R r) { s.resignGame("g-17", r); }, "/gameresign", {{"gameId", 's'}, {"gameuserId", 's'}}},
        {"resign practice",
         [](S& s, R r) { s.resignSinglePlayerGame("p-3", r); },
         "/singlePlayerGameResign",
         {{"gameId", 's'}, {"gameuserId", 's'}}},
        {"accept",
         [](S& s, R r) { s.setGameRequestStatus("g-17", true, r); },
         "/gamerequeststatusupdate",
         {{"gameId", 's'}, {"gameRequestStatus", 's'}},
         {{"gameRequestStatus", "01-ACCEPTED"}}},
        {"reject",
         [](S& s, R r) { s.setGameRequestStatus("g-17", false, r); },
         "/gamerequeststatusupdate",
         {{"gameId", 's'}, {"gameRequestStatus", 's'}},
         {{"gameRequestStatus", "02-REGECTED"}}},
        {"chat",
         [](S& s, R r) { s.sendChatMessage("Zoë ✓", "g-17", true, false, r); },
         "/message",
         {{"gameId", 's'}, {"senderId", 's'}, {"message", 's'}, {"doNotify", 'i'}, {"doSave", 'i'}},
         {{"message", "Zoë ✓"}, {"doNotify", 1}, {"doSave", 0}}},
        {"nudge",
         [](S& s, R r) { s.sendNudge("g-17", true, r); },
         "/nudge",
         {{"gameId", 's'}, {"senderId", 's'}, {"doNotify", 'i'}, {"doSave", 'i'}},
         {{"doNotify", 1}, {"doSave", 0}}},
        {"stats", [](S& s, R r) { s.getUserStats(r); }, "/userStats", {{"gameuserId", 's'}}},
        {"random opponent",
         [](S& s, R r) { s.randomUser(3, r); },
         "/randomuser",
         {{"id", 's'}, {"maxAutoAccept", 's'}},
         {{"maxAutoAccept", "3"}}},
        {"random opponent, no auto-accept", [](S& s, R r) { s.randomUser(0, r); }, "/randomuser", {{"id", 's'}}},
        {"random opponent, negative", [](S& s, R r) { s.randomUser(-1, r); }, "/randomuser", {{"id", 's'}}},
        {"search by e-mail",
         [](S& s, R r) { s.searchUser({}, "ann@example.com", {}, r); },
         "/searchuser",
         {{"email", 's'}, {"gameuserId", 's'}}},
        {"search: nick first",
         [](S& s, R r) { s.searchUser("Ann", "a@b.c", "123", r); },
         "/searchuser",
         {{"nick", 's'}, {"gameuserId", 's'}}},
        {"last connected",
         [=](S& s, R r) { s.getLastConnectedTime(friends, 3, "fb", r); },
         "/gameuserinfo",
         {{"criteriaList", 'a'}, {"infoEnums", 'i'}, {"queryBy", 's'}}},
        {"profile: only the fields given",
         [=](S& s, R r) { s.updateProfile(profile, r); },
         "/updateprofile",
         {{"id", 's'},
          {"nick", 's'},
          {"password", 's'},
          {"age", 'i'},
          {"countryDisplayFlag", 'i'},
          {"enableRoundReview", 's'}},
         {{"nick", "Zoë"}, {"age", 30}, {"countryDisplayFlag", 1}, {"enableRoundReview", "1"}}},
        {"user exists by social id",
         [](S& s, R r) { s.userExist("fb-1", "gc-1", r); },
         "/checkifuserexists",
         {{"facebookId", 's'}}},
        {"user exists by platform id",
         [](S& s, R r) { s.userExist({}, "gc-1", r); },
         "/checkifuserexists",
         {{"gamecenterId", 's'}}},
        {"avatar",
         [](S& s, R r) { s.purchaseAvatar("av-2", "", r); },
         "/purchaseAvatar",
         {{"gameuserId", 's'}, {"avatarId", 's'}}},
        {"avatar with properties",
         [](S& s, R r) { s.purchaseAvatar("av-2", "{\"hat\":1}", r); },
         "/purchaseAvatar",
         {{"gameuserId", 's'}, {"avatarId", 's'}, {"customProperties", 's'}}},
        {"friend's game",
         [](S& s, R r) { s.checkFBGamePlay("fb-9", r); },
         "/checkFBGamePlay",
         {{"initiaterId", 's'}, {"invitedFacebookId", 's'}}},
        {"social log-out", [](S& s, R r) { s.fbLogout("u-42", r); }, "/facebookLogout", {{"userId", 's'}}},
        {"invitations",
         [=](S& s, R r) { s.fbInviteFriends("u-42", friends, r); },
         "/facebookMultipleInviteReward",
         {{"userId", 's'}, {"fbIds", 's'}},
         {{"fbIds", "[\"f1\",\"f2\"]\n"}}},
        {"invitations without a list",
         [](S& s, R r) { s.fbInviteFriends("u-42", nullptr, r); },
         "/facebookMultipleInviteReward",
         {{"userId", 's'}, {"fbIds", 's'}},
         {{"fbIds", ""}}},
        {"flag", [](S& s, R r) { s.updateFlag("fb", r); }, "/updateflags", {{"gameuserId", 's'}, {"flagTitle", 's'}}},
        {"receive gifts",
         [](S& s, R r) { s.receiveGifts("[]", r); },
         "/updateGiftsStatus",
         {{"receiverUserId", 's'}, {"sendersJson", 's'}}},
        {"send gifts",
         [](S& s, R r) { s.sendGifts("[\"u-7\"]", "01-COIN", r); },
         "/sendGift",
         {{"senderUserId", 's'}, {"giftId", 's'}, {"receiverIdsJson", 's'}}},
        {"ask for gifts",
         [](S& s, R r) { s.requestGift("[]", r); },
         "/requestCoinGift",
         {{"userId", 's'}, {"fbIds", 's'}}},
        {"friends' gifts",
         [](S& s, R r) { s.checkGiftStatusOfFbFriends("[]", r); },
         "/checkGiftStatusOfFbFriends",
         {{"userId", 's'}, {"fbIds", 's'}}},
        {"gift boost",
         [](S& s, R r) { s.startGiftBoost(r); },
         "/turnboosteron",
         {{"userId", 's'}, {"clientTs", 's'}, {"clientToken", 's'}},
         {{"clientTs", "1767225600"}, {"clientToken", "boost:1767225600"}}},
        {"poke",
         [](S& s, R r) { s.sendPoke("item-5", "g-17", "hello", r); },
         "/gamebuynstash",
         {{"virtualItemId", 's'}, {"senderId", 's'}, {"gameId", 's'}, {"extraInfo", 's'}}},
        {"free poke",
         [](S& s, R r) { s.sendFreePoke("item-5", "g-17", "hello", r); },
         "/gamebuynstash",
         {{"virtualItemId", 's'},
          {"senderId", 's'},
          {"gameId", 's'},
          {"extraInfo", 's'},
          {"clientTs", 's'},
          {"clientToken", 's'}},
         {{"clientToken", "poke:item-5:1767225600"}}},
        {"consume poke",
         [](S& s, R r) { s.consumePoke("g-17", "u-7", "item-5", "1767225000", r); },
         "/gameconsumestash",
         {{"gameId", 's'}, {"stashFromId", 's'}, {"virtualItemId", 's'}, {"stashedTs", 's'}}},
        {"coin packs", [](S& s, R r) { s.getInAppList(r); }, "/inapp", {}},
        {"bought coins",
         [](S& s, R r) { s.updateCoins("pack-1", "t-1", "{}", r); },
         "/updatecoins",
         {{"gameuserId", 's'}, {"productId", 's'}, {"inAppTransId", 's'}, {"extraInfo", 's'}}},
        {"spent coins",
         [](S& s, R r) { s.deductCoins(2, r); },
         "/deductcoins",
         {{"gameuserId", 's'}, {"coinCount", 'i'}},
         {{"coinCount", 2}}},
        {"goods at version 0",
         [](S& s, R r) { s.getVirtualGood("root-1", 0, r); },
         "/virtualgoods",
         {{"rootId", 's'}, {"gameuserId", 's'}, {"version", 'i'}},
         {{"version", 0}},
         "root-1"},
        {"goods without a version",
         [](S& s, R r) { s.getVirtualGood("root-2", -1, r); },
         "/virtualgoods",
         {{"rootId", 's'}, {"gameuserId", 's'}},
         {},
         "root-2"},
        {"news", [](S& s, R r) { s.getNews(r); }, "/news", {}},
        {"more games", [](S& s, R r) { s.getCrossPromo(r); }, "/crosspromo", {}},
    };
}

// A missing field reads as null and matches none of the letters, so this also proves presence. A
// letter other than s, i or a gives false, which fails the row instead of letting it pass
// unchecked.
bool hasType(const Json::Value& value, char type) {
    switch (type) {
        case 's':
            return value.isString();
        case 'i':
            return value.type() == Json::intValue;
        case 'a':
            return value.isArray();
    }
    return false;
}

}  // namespace

class ServerRequestsTest : public ServerFixture {};

// Sends the rows one after another through the same shared server and stub. Each is delivered and
// collected before the next starts, so a request can't be counted against another row. Player,
// clock and settings stay the same throughout, which gives the common fields fixed values.
TEST_F(ServerRequestsTest, EveryRequestReachesTheServerSignedAndTyped) {
    const std::set<std::string> signing = {"__ts", "gameVersion", "appId", "buildType", "auth"};
    for (const auto& row : requestCases()) {
        SCOPED_TRACE(row.name);
        // New for each row, so replies starts at 0. This handle keeps the listener alive until
        // deliverReplies() has called it.
        auto listener = eng::make<ReplyCounter>();
        row.send(server(), {listener.get(), &ReplyCounter::onReply});
        deliverReplies();
        const auto seen = m_stub.take();
        // An ASSERT, since the lines below index seen[0]. A failure here ends the whole test, not
        // just this row.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "POST");
        // The base URL ends in a slash and the path begins with one, yet only one may be sent:
        // "/api/" and "/login" make "/api/login".
        EXPECT_EQ(seen[0].target, std::string("/api") + row.path);
        ASSERT_FALSE(seen[0].body.empty());
        // Exactly one newline ends the body, so the character before it must be something else.
        EXPECT_EQ(seen[0].body.back(), '\n');
        EXPECT_NE(seen[0].body[seen[0].body.size() - 2], '\n');
        const auto body = eng::json::parse(seen[0].body);
        ASSERT_TRUE(body && body->isObject()) << seen[0].body;

        std::set<std::string> expected = signing;
        for (const auto& [name, type] : row.fields) {
            expected.insert(name);
            if (!signing.count(name)) {
                EXPECT_TRUE(hasType((*body)[name], type)) << name;
            }
        }
        const auto names = body->getMemberNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
        // JSON equality includes the type: an expected 2 doesn't match the text "2".
        for (const auto& [name, value] : row.values)
            EXPECT_EQ((*body)[name], value) << name;

        EXPECT_EQ((*body)["__ts"], "1767225600");
        // 1.01 in the settings, written with six decimals. The signature covers this exact text.
        EXPECT_EQ((*body)["gameVersion"], "1.010000");
        EXPECT_EQ((*body)["appId"], "android-dexamora.test");
        EXPECT_EQ((*body)["buildType"], "01-DEV");
        // Worked out from the body as received, so a field changed between signing and sending
        // shows up here.
        EXPECT_EQ((*body)["auth"].asString(), expectedAuth(*body, kConstant));

        EXPECT_EQ(listener->replies, 1);
        EXPECT_TRUE(listener->lastSucceeded);
        EXPECT_EQ(listener->lastTag, row.tag);
    }
    // m_events gathers over all rows, so the check follows the loop. A new row whose request logs
    // an event must extend this list.
    EXPECT_EQ(m_events, (std::vector<std::string>{"FLURRY_EVENT_GAME_QUIT", "FLURRY_EVENT_GAME_QUIT"}));
    // Read after the last reply, so the lines of all the requests above are searched. Neither
    // value may appear, even inside a longer line.
    for (const auto& line : logLines()) {
        EXPECT_EQ(line.find(kConstant), std::string::npos) << line;
        EXPECT_EQ(line.find(kSalt), std::string::npos) << line;
    }
}

// Looks at the raw bytes, since parsing would turn an escaped character and a plain one into the
// same text and hide the difference.
TEST_F(ServerRequestsTest, TextGoesOutAsRawUtf8) {
    // With no reply target the request must still go out.
    server().sendChatMessage("Zoë ✓", "g-17", false, false, nullptr);
    deliverReplies();
    const auto seen = m_stub.take();
    ASSERT_EQ(seen.size(), 1u);
    // In UTF-8, c3 ab is ë and e2 9c 93 is ✓. The space after \xab also ends that escape, which
    // would otherwise take in any hex digits that follow.
    EXPECT_NE(seen[0].body.find("\"message\":\"Zo\xc3\xab \xe2\x9c\x93\""), std::string::npos) << seen[0].body;
}
