// The coin clock, purchases credited once, practice charged at upload.

#include <gtest/gtest.h>

#include <fstream>

#include <random>

#include "server/Harness.h"
#include "server/Users.h"

namespace gameserver::testing {
namespace {

// Works on User values in memory: the database is never opened, and the clock stands still at
// 10000. The default settings give one coin per 300 s up to 15.
TEST(Coins, ClockRegeneratesUpToTheMaximumKeepingThePartPeriod) {
    Db db;
    Config config;
    Content content;
    std::mt19937 random;
    Context ctx{db, config, content, "", 10000, random};
    // For 10 coins and 1000 s, three whole periods take 900 s, giving 13 coins with 100 s kept.
    // For 14 coins and 700 s, two periods would make 16, so the balance stops at 15 and the spare
    // time is dropped.
    const struct {
        std::int64_t coins;
        double secondsSinceLastCoin;
        std::int64_t expectedCoins;
        double expectedSinceLastCoin;
    } cases[] = {
        {10, 1000, 13, 100},  // three periods of 300 s, 100 s towards the next
        {14, 700, 15, 0},     // capped; a full balance restarts the clock
        {10, 299, 10, 299},   // not a whole period yet
        {20, 5000, 20, 0},    // above the maximum (bought coins): nothing grows
        {5, -50, 5, -50},     // a clock running backwards regenerates nothing
    };
    for (const auto& c : cases) {
        User u;
        u.coins = c.coins;
        // The time is stored as a moment, not a duration: 1000 s ago is 9000, and after three
        // coins it must read 9900.
        u.coinTs = ctx.now - c.secondsSinceLastCoin;
        settleCoins(ctx, u);
        EXPECT_EQ(u.coins, c.expectedCoins) << c.coins << " coins, " << c.secondsSinceLastCoin << " s";
        EXPECT_EQ(ctx.now - u.coinTs, c.expectedSinceLastCoin) << c.coins << " coins, " << c.secondsSinceLastCoin;
    }
    User full;
    full.coins = 15;
    // The clock was last set 10000 s ago. If spending left it there, the coin just spent would
    // grow back at once.
    full.coinTs = 0;
    EXPECT_TRUE(spendCoins(ctx, full, 1));
    EXPECT_EQ(full.coins, 14);
    EXPECT_EQ(full.coinTs, ctx.now);  // the next coin is a whole period away
    // 15 from 14 is refused whole: nothing is taken, as the next line checks.
    EXPECT_FALSE(spendCoins(ctx, full, 15));
    EXPECT_EQ(full.coins, 14);
}

// The order id ties the purchase to its first buyer. The same request is sent again at once, again
// after spending, and finally in Bob's name.
TEST(Coins, APurchaseIsCreditedOnceAndOnlyToItsBuyer) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const std::string bob = h.registerPlayer("bob@example.org");
    Json::Value buy;
    buy["gameuserId"] = ann;
    buy["productId"] = "coins.sale";
    buy["inAppTransId"] = "order-1";
    buy["extraInfo"] = "{}";
    const Json::Value first = h.post("/updatecoins", buy);
    // 100 coins and half as many again make 150, on top of the 15 a new player has. The maximum of
    // 15 does not limit bought coins.
    EXPECT_EQ(first["coinCount"].asInt(), 15 + 150);  // 100 coins at 50 percent more
    EXPECT_EQ(h.post("/updatecoins", buy), first);    // resent later with a new time
    // Resent after the balance moved on: credited no more, and answered with the balance as it is now.
    Json::Value spend;
    spend["gameuserId"] = ann;
    spend["coinCount"] = 5;
    ASSERT_FALSE(h.post("/deductcoins", spend).isMember("errors"));
    const Json::Value late = h.post("/updatecoins", buy);
    // 165 less the 5 spent. Replaying the first reply would say 165, and crediting again 310.
    EXPECT_EQ(late["coinCount"].asInt(), 160);
    EXPECT_EQ(late["userId"].asString(), ann);
    buy["gameuserId"] = bob;
    EXPECT_EQ(h.post("/updatecoins", buy)["errors"][0][0].asInt(), 403);
    // The refused request must change neither balance.
    EXPECT_EQ(h.coins(ann), 160);
    EXPECT_EQ(h.coins(bob), 15);
}

// A practice match has only the player's own turns, so the counts run 1, 3, 5. Sending 5 before 3
// is refused, and the match then goes on from where it was.
TEST(Coins, PracticeRoundsComeInOrderAndAreCharged) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    auto practice = [&](const std::string& gameId, int turnCount) {
        // turnBody also fills in fields of a match between two players. They are removed, and the
        // player is named in turnUserId instead.
        Json::Value b = turnBody(ann, gameId, turnCount, 50);
        b.removeMember("initiaterId");
        b.removeMember("roundJsonData");
        b["turnUserId"] = ann;
        return h.post("/singlePlayerGameplay", b);
    };
    const std::string game = practice("", 1)["gameId"].asString();
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(practice(game, 5)["errors"][0][0].asInt(), 409);
    EXPECT_FALSE(practice(game, 3).isMember("errors"));
    // 15 less one coin for each of the three rounds. The refused upload cost nothing.
    EXPECT_EQ(practice(game, 5)["coinCount"].asInt(), 12);
    Json::Value lists;
    std::istringstream(h.sync(ann)["gameDataJson"].asString()) >> lists;
    // After the third round the match must have left the active list, not stand in both.
    EXPECT_TRUE(lists["single-active"].empty());
    ASSERT_EQ(lists["single-history"].size(), 1u);
    EXPECT_EQ(lists["single-history"][0]["score"].size(), 3u);
}

// The device's own id is what makes a repeated first turn recognisable, since the match has no
// server id to send until a reply arrives.
TEST(Coins, APracticeFirstTurnSentAgainWithItsClientIdMakesNoSecondMatch) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    auto first = [&](const char* clientGameId) {
        Json::Value b = turnBody(ann, "", 1, 50);
        b.removeMember("initiaterId");
        b.removeMember("roundJsonData");
        b["turnUserId"] = ann;
        b["clientGameId"] = clientGameId;
        return h.post("/singlePlayerGameplay", b);
    };
    const Json::Value made = first("local-1.00@1");
    const std::string game = made["gameId"].asString();
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(first("local-1.00@1")["gameId"].asString(), game) << "its reply was lost; the same turn came again";
    EXPECT_EQ(h.coins(ann), made["coinCount"].asInt()) << "charged once";
    Json::Value lists;
    std::istringstream(h.sync(ann)["gameDataJson"].asString()) >> lists;
    ASSERT_EQ(lists["single-active"].size(), 1u);
    EXPECT_EQ(lists["single-active"][0]["clientGameId"].asString(), "local-1.00@1") << "the device knows its match";
    // A different client id is a new match, even though the rest of the request is the same.
    EXPECT_NE(first("local-2.00@1")["gameId"].asString(), game);
    // An id of 300 characters is refused, not cut. The temporary string lives until the whole
    // statement ends, so its pointer stays valid during the call.
    EXPECT_EQ(first(std::string(300, 'x').c_str())["errors"][0][0].asInt(), 400);
}

TEST(Coins, AvatarsCostTheirPriceOnce) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    Json::Value buy;
    buy["gameuserId"] = ann;
    buy["avatarId"] = "avatar-paid";
    const Json::Value reply = h.post("/purchaseAvatar", buy);
    // The avatar costs 4 of the 15 coins. Buying it again below must answer 11 once more and not
    // 7.
    EXPECT_EQ(reply["coinCount"].asInt(), 11);
    // Buying also puts the avatar on, with no separate profile change.
    EXPECT_EQ(reply["userProfile"]["currentAvatarId"].asString(), "avatar-paid");
    EXPECT_EQ(h.post("/purchaseAvatar", buy)["coinCount"].asInt(), 11);
}

}  // namespace
}  // namespace gameserver::testing

namespace gameserver::testing {
namespace {

// The empty id is allowed and means no avatar. "poke-cheap" is a real item of the store, so being
// on sale is not enough, and "avatar-paid" is an avatar but has not been bought.
TEST(Coins, OnlyAnAvatarCanBeWorn) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    struct Case {
        const char* avatarId;
        bool refused;
    } cases[] = {{"avatar-free", false}, {"", false}, {"avatar-paid", true}, {"poke-cheap", true}, {"nothing", true}};
    for (const Case& c : cases) {
        Json::Value body;
        body["id"] = ann;
        body["currentAvatarId"] = c.avatarId;
        const Json::Value reply = h.post("/updateprofile", body);
        EXPECT_EQ(reply.isMember("errors"), c.refused) << c.avatarId;
    }
}

// The file is replaced while the server is running, and the next sync must announce 7 without a
// restart. The in-app list is untouched and stays at 1.
TEST(Coins, SyncAnnouncesTheListsVersionsFromTheirFiles) {
    TempDir dir;
    Harness h(dir.path());
    const std::string ann = h.registerPlayer("ann@example.org");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the sync is sent.
    std::ofstream(dir.path() / "content" / "news.json") << R"({"version": 7, "dataList": []})";
    Json::Value body;
    body["gameuserId"] = ann;
    const Json::Value versions = h.post("/serversync", body)["versionsAndCounters"];
    EXPECT_EQ(versions["newsVersion"].asInt(), 7);
    EXPECT_EQ(versions["inAppVersion"].asInt(), 1);
}

}  // namespace
}  // namespace gameserver::testing
