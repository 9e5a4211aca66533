// The computer players: found as random opponents, and playing valid card pair rounds to the end of a match.

#include <gtest/gtest.h>

#include <set>

#include "server/BotPlayer.h"
#include "server/Harness.h"
#include "server/Service.h"

namespace gameserver::testing {
namespace {

Json::Value parsed(const std::string& text) {
    Json::Value v;
    std::istringstream(text) >> v;
    return v;
}

/// A card pair question as the puzzle writes it: 2 to 4 distinct pictures of 1 to 25, swaps fitting the pairs.
void expectCardPairQuestion(const Json::Value& q) {
    EXPECT_EQ(q["type"].asString(), "Memory");
    EXPECT_EQ(q["subtype"].asString(), "CardPair");
    const Json::Value& cards = q["cards"];
    ASSERT_GE(cards.size(), 2u);
    ASSERT_LE(cards.size(), 4u);
    std::set<int> pictures;
    for (const Json::Value& c : cards) {
        ASSERT_TRUE(c.isString());
        const int id = std::stoi(c.asString());
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 25);
        pictures.insert(id);
    }
    EXPECT_EQ(pictures.size(), cards.size());
    const char* swaps[] = {"0", "2", "3"};
    EXPECT_EQ(q["cardswapcount"].asString(), swaps[cards.size() - 2]);
}

TEST(Bots, CardPairRulesOpenAndReplay) {
    std::mt19937 random{3};
    const CardPairRules rules;
    for (int i = 0; i < 20; ++i) {
        const PlayedRound opened = rules.open(random);
        ASSERT_FALSE(opened.records.empty());
        for (const Json::Value& r : opened.records)
            expectCardPairQuestion(r["question"]);
        const PlayedRound replayed = rules.replay(opened.records, random);
        ASSERT_LE(replayed.records.size(), opened.records.size());
        for (Json::ArrayIndex q = 0; q < replayed.records.size(); ++q)
            EXPECT_EQ(replayed.records[q]["question"], opened.records[q]["question"]);
    }
}

TEST(Bots, AComputerOpponentPlaysAMatchToTheEnd) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    Json::Value ask;
    ask["id"] = ann;
    ask["maxAutoAccept"] = "5";
    const Json::Value bot = h.post("/randomuser", ask);
    ASSERT_TRUE(bot["isBot"].asBool());
    EXPECT_NE(bot["nick"].asString().find("computer"), std::string::npos);

    Json::Value start = turnBody(ann, "", 1, 100);
    start["invitedId"] = bot["id"];
    start["isRandom"] = 1;
    const std::string game = h.post("/botGamePlay", start)["gameId"].asString();
    auto data = [&] {
        Json::Value b;
        b["gameId"] = game;
        b["gameuserId"] = ann;
        return h.post("/gamedata", b)["gameData"];
    };
    EXPECT_EQ(h.server().service().tickBots(5), 0);  // still thinking
    h.now = h.now + 10;
    EXPECT_EQ(h.server().service().tickBots(5), 1);
    EXPECT_EQ(h.server().service().tickBots(0), 1);
    EXPECT_EQ(data()["turnCount"].asInt(), 3);
    EXPECT_EQ(data()["gameRequestStatus"].asString(), "01-ACCEPTED");

    for (int turnCount : {4, 5})
        ASSERT_FALSE(h.post("/botGamePlay", turnBody(ann, game, turnCount, 80)).isMember("errors"));
    EXPECT_EQ(h.server().service().tickBots(0), 1);
    const Json::Value finished = data();
    EXPECT_EQ(finished["status"].asString(), "01-COMPLETED");
    EXPECT_EQ(finished["score2"].size(), 3u);
    const std::string botId = bot["id"].asString();
    // Round 1 replays the player's questions; round 2 the computer player opened itself.
    const Json::Value round1 = parsed(finished["jsonData01"].asString())[botId];
    for (const Json::Value& r : round1)
        EXPECT_EQ(r["question"]["cards"], parsed(R"(["3","17"])"));
    const Json::Value round2 = parsed(finished["jsonData02"].asString())[botId];
    ASSERT_FALSE(round2.empty());
    for (const Json::Value& r : round2)
        expectCardPairQuestion(r["question"]);
    EXPECT_EQ(parsed(finished["jsonData00"].asString())[botId]["catPlayed"].size(), 3u);
}

TEST(Bots, NumbersOutOfRangeInAnUploadStopNobody) {
    // Whole numbers too large for the fields they stand in: stored as sent, read later by every computer player's
    // tick and by the statistics.
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    Json::Value ask;
    ask["id"] = ann;
    const std::string bot = h.post("/randomuser", ask)["id"].asString();
    Json::Value start = turnBody(ann, "", 1, 100);
    start["invitedId"] = bot;
    start["gameJsonData"] = R"({")" + ann + R"(":{"catPlayed":[3000000000],"powerUpsUsed":[["1",3000000000,"0"]]}})";
    const Json::Value started = h.post("/botGamePlay", start);
    ASSERT_FALSE(started.isMember("errors")) << started;
    EXPECT_EQ(h.server().service().tickBots(0), 1);

    Json::Value stats;
    stats["gameuserId"] = ann;
    EXPECT_FALSE(h.post("/userStats", stats).isMember("errors"));
}

TEST(Bots, InviteARecentPlayerOneMatchAtATime) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    for (int i = 0; i < 3000; ++i)
        h.server().service().tickBots(1e9, true);
    Json::Value lists;
    std::istringstream(h.sync(ann)["gameDataJson"].asString()) >> lists;
    ASSERT_EQ(lists["active"].size(), 1u);
    const Json::Value& invitation = lists["active"][0];
    EXPECT_EQ(invitation["gameusers"][1].asString(), ann);
    EXPECT_EQ(invitation["gameRequestStatus"].asString(), "00-PENDING");
    EXPECT_EQ(invitation["turnCount"].asInt(), 1);  // the computer player opened; the invited player replays

    Json::Value reject;
    reject["gameId"] = invitation["id"];
    reject["gameRequestStatus"] = "02-REGECTED";
    EXPECT_EQ(h.post("/gamerequeststatusupdate", reject)["gameRequestStatus"].asString(), "02-REGECTED");
    std::istringstream(h.sync(ann)["gameDataJson"].asString()) >> lists;
    EXPECT_EQ(lists["history"].size(), 1u);
}

}  // namespace
}  // namespace gameserver::testing
