// What reaches the door: bodies the server cannot read, text that is not UTF-8, and requests that ask too much.

#include <gtest/gtest.h>

#include "server/Harness.h"
#include "server/Text.h"

namespace gameserver::testing {
namespace {

int errorCode(const Json::Value& reply) { return reply.isMember("errors") ? reply["errors"][0][0].asInt() : 0; }

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value) + "\n";
}

/// A signed body whose field `key` holds `decoded` (what the server reads), written in the JSON text as `literal`.
std::string signedWith(Json::Value body, const std::string& key, const std::string& decoded,
                       const std::string& literal) {
    body["__ts"] = "1800000000";
    body["gameVersion"] = "1.010000";
    body["appId"] = "android-test";
    body["buildType"] = "01-DEV";
    body[key] = decoded;
    sign(body);
    body[key] = "@@@";
    std::string text = compact(body);
    text.replace(text.find("\"@@@\""), 5, "\"" + literal + "\"");
    return text;
}

TEST(Requests, BodiesThatAreNoJsonObjectGetTheProtocolsAnswer) {
    Harness h;
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"arrays 200 deep", std::string(200, '[') + std::string(200, ']')},
        {"objects 100,000 deep",
         [] {
             std::string deep;
             for (int i = 0; i < 100000; ++i)
                 deep += "{\"a\":";
             return deep + "1" + std::string(100000, '}');
         }()},
    };
    for (const auto& c : cases) {
        const auto res = h.http().Post("/serversync", c.body, "application/json");
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 200) << c.what;
        EXPECT_FALSE(res->has_header("EXCEPTION_WHAT")) << c.what;
        EXPECT_EQ(res->body, R"({"errors":[[400,{"message":"The body is not a JSON object"}]]})") << c.what;
    }
    const httplib::MultipartFormDataItems form = {{"gameuserId", "someone", "", ""}};
    const auto res = h.http().Post("/serversync", form);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_FALSE(res->has_header("EXCEPTION_WHAT"));
    EXPECT_EQ(res->body, R"({"errors":[[400,{"message":"The body is not a JSON object"}]]})");
    EXPECT_FALSE(h.sync(h.registerPlayer("ann@example.org")).isMember("errors"));  // the server serves on
}

TEST(Requests, TextThatIsNotUtf8IsRefusedAndReachesNoOpponent) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const std::string bob = h.registerPlayer("bob@example.org");
    Json::Value start = turnBody(ann, "", 1, 100);
    start["invitedId"] = bob;
    const std::string game = h.post("/gameplay", start)["gameId"].asString();
    ASSERT_FALSE(game.empty());

    Json::Value profile;
    profile["id"] = ann;
    Json::Value turn = turnBody(bob, game, 2, 90);
    turn["roundJsonData"] = "{\"" + bob + "\":[{\"question\":\"\\udc00\"}]}";
    // A field's own JSON that is refused, not taken as absent: the turn would be stored without its data, the
    // invitation answered as though it had been paid.
    Json::Value bare = turnBody(bob, game, 2, 90);
    bare["gameJsonData"] = "{\"" + bob + "\":{\"note\":\"\\udc00\"}}";
    Json::Value invite;
    invite["userId"] = ann;
    invite["fbIds"] = "[\"\\udc00\"]";
    const struct {
        const char* what;
        Json::Value reply;
    } cases[] = {
        {"raw bytes FF FE", h.postRaw("/updateprofile", signedWith(profile, "nick", "\xff\xfe", "\xff\xfe"))},
        {"a lone surrogate escaped",
         h.postRaw("/updateprofile", signedWith(profile, "nick", "\xed\xb0\x80", "\\udc00"))},
        {"a character cut short",
         h.postRaw("/updateprofile", signedWith(profile, "nick", "Ann\xe6\x97", "Ann\xe6\x97"))},
        {"a lone surrogate inside a turn's records", h.post("/gameplay", turn)},
        {"a lone surrogate inside a turn's game data", h.post("/gameplay", bare)},
        {"a lone surrogate inside invited friends", h.post("/facebookMultipleInviteReward", invite)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorCode(c.reply), 400) << c.what << ": " << c.reply;

    const Json::Value sync = h.sync(bob);
    ASSERT_TRUE(sync["gameDataJson"].isString());
    EXPECT_TRUE(text::isUtf8(sync["gameDataJson"].asString()));
    EXPECT_NE(sync["gameDataJson"].asString().find("\"nick\":\"ann\""), std::string::npos);
}

TEST(Requests, MoreThanOneRequestMayAskIsRefused) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const auto ids = [](int count) {
        Json::Value list{Json::arrayValue};
        for (int i = 0; i < count; ++i)
            list.append("fb-" + std::to_string(i));
        return list;
    };
    const auto senders = [](int count) {
        Json::Value entry{Json::objectValue};
        for (int i = 0; i < count; ++i)
            entry["player-" + std::to_string(i)] = "01-ACCEPTED";
        Json::Value all{Json::objectValue};
        all["01-COIN"].append(entry);
        return compact(all);
    };
    const auto request = [&](const std::string& path, int count) {
        Json::Value body;
        if (path == "/sendGift") {
            body["senderUserId"] = ann;
            body["giftId"] = "01-COIN";
            body["receiverIdsJson"] = compact(ids(count));
        } else if (path == "/updateGiftsStatus") {
            body["receiverUserId"] = ann;
            body["sendersJson"] = senders(count);
        } else if (path == "/gameuserinfo") {
            body["criteriaList"] = ids(count);
            body["infoEnums"] = 1;
            body["queryBy"] = "fb";
        } else {
            body["userId"] = ann;
            body["fbIds"] = compact(ids(count));
        }
        return h.post(path, body);
    };
    for (const char* path :
         {"/sendGift", "/requestCoinGift", "/checkGiftStatusOfFbFriends", "/updateGiftsStatus", "/gameuserinfo"}) {
        EXPECT_EQ(errorCode(request(path, 501)), 400) << path;
        // At the limit the request is answered (none of these friends plays, which one of them says).
        const int code = errorCode(request(path, 500));
        EXPECT_TRUE(code == 0 || code == 404) << path << ": " << code;
    }
    // Texts that would be stored and sent on.
    Json::Value start = turnBody(ann, "", 1, 100);
    start["invitedId"] = "bot-ada";
    start["clientGameId"] = std::string(257, 'c');
    EXPECT_EQ(errorCode(h.post("/gameplay", start)), 400);
    Json::Value social;
    social["facebookId"] = "fb-new";
    social["nick"] = "Newcomer";
    social["gender"] = std::string(257, 'g');
    EXPECT_EQ(errorCode(h.post("/registerwithfacebook", social)), 400);
}

}  // namespace
}  // namespace gameserver::testing
