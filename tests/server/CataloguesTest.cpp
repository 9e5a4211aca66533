// What the content folder serves, the leaderboards, and keys that try to leave the folder.

#include <gtest/gtest.h>

#include "server/Harness.h"

namespace gameserver::testing {
namespace {

// Needed for GET replies, whose body comes as plain text, while h.post hands back parsed JSON.
Json::Value parsed(const std::string& text) {
    Json::Value v;
    std::istringstream(text) >> v;
    return v;
}

TEST(Catalogues, StoresListsAndResourcesComeFromTheContentFolder) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    Json::Value store;
    store["rootId"] = "515005";
    store["gameuserId"] = ann;
    const Json::Value reply = h.post("/virtualgoods", store);
    ASSERT_EQ(reply.size(), 1u);  // one member, named by a digest
    // The name is not known in advance, so the only member is taken, whatever it is called.
    EXPECT_TRUE(reply[reply.getMemberNames()[0]]["itemDict"].isMember("poke-cheap"));
    // A root id that would lead out of the folder gets an error and not an empty list.
    store["rootId"] = "../data";
    EXPECT_EQ(h.post("/virtualgoods", store)["errors"][0][0].asInt(), 400);

    EXPECT_EQ(h.post("/inapp", Json::Value{Json::objectValue})["dataList"].size(), 2u);
    EXPECT_EQ(h.post("/news", Json::Value{Json::objectValue})["dataList"][0]["icon"].asString(), "n1");
    EXPECT_TRUE(h.post("/crosspromo", Json::Value{Json::objectValue})["dataList"].isArray());

    const auto picture = h.http().Get("/resource/get/bykey/n1");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->body, "PICTURE");
    // The dots and the slash are percent-encoded so that they reach the server as part of the key.
    // A key leading outside answers 404 just as an absent one does.
    for (const char* key : {"..%2Fdata%2Fserver.sqlite", "%2E%2E", "missing"}) {
        const auto refused = h.http().Get(std::string("/resource/get/bykey/") + key);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << key;
    }
}

TEST(Catalogues, TheLocalSocialNetworksPicturesAreAvatarsPictures) {
    Harness h;
    // No account is registered in this harness, so the ids are unknown to it, and each must still
    // get a picture. One is percent-encoded and one a single character.
    for (const char* id : {"fb-1", "%D9%85%D8%B1%D8%AD%D8%A8%D8%A7", "x"}) {
        const auto picture = h.http().Get(std::string("/social/") + id + "/picture?width=200&height=200");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200) << id;
        EXPECT_EQ(picture->body, "PICTURE") << id;  // the only avatar with a big icon
    }
    // An empty id is the exception and has no picture.
    const auto none = h.http().Get("/social//picture");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 404);
}

// Both players finish the same round, Ann with 120 and Bob with 150, so each board must hold two
// ranks with Bob first.
TEST(Catalogues, LeaderboardsCarryThreePeriodsAndTheRankedProfiles) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const std::string bob = h.registerPlayer("bob@example.org");
    Json::Value start = turnBody(ann, "", 1, 120);
    start["invitedId"] = bob;
    const std::string game = h.post("/gameplay", start)["gameId"].asString();
    ASSERT_FALSE(h.post("/gameplay", turnBody(bob, game, 2, 150)).isMember("errors"));

    const auto res = h.http().Get("/lb/fetch?leaderboardId=Weekly&catId=memory");
    ASSERT_TRUE(res);
    const Json::Value boards = parsed(res->body);
    // The request names only Weekly, yet the one reply carries all three boards.
    for (const char* period : {"Daily", "Weekly", "Overall"}) {
        const Json::Value& board = boards[period];
        ASSERT_EQ(board["ranksList"].size(), 2u) << period;
        EXPECT_EQ(board["ranksList"][0]["id"].asString(), bob);
        EXPECT_EQ(board["ranksList"][0]["score"].asInt(), 150);
        const auto left = board["resetMillis"].asInt64() - board["currentMillis"].asInt64();
        EXPECT_GE(left, 0) << period;
        // At most 604800. The same numbers in milliseconds would soon exceed it.
        EXPECT_LE(left, 7 * 86400) << period;  // seconds, at most a week
    }
    // The overall board never resets, which is shown by equal times and so nothing left to wait.
    EXPECT_EQ(boards["Overall"]["resetMillis"], boards["Overall"]["currentMillis"]);
    EXPECT_EQ(boards["usersInfo"][ann]["nick"].asString(), "ann");
    EXPECT_FALSE(boards["usersInfo"][ann].isMember("email"));
    // A category nobody has played still has its board, with an empty list of ranks.
    EXPECT_TRUE(parsed(h.http().Get("/lb/fetch?catId=logic")->body)["Weekly"]["ranksList"].empty());
    // The friends' board resets with the week: the sync says in how many seconds.
    const auto friendsReset = h.sync(ann)["resetFbFriendsLb"].asInt64();
    EXPECT_GT(friendsReset, 0);
    EXPECT_LE(friendsReset, 7 * 86400);
}

}  // namespace
}  // namespace gameserver::testing
