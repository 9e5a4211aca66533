// Two players finish a match over the loopback; resends, refusals and a killed server change nothing.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "server/Harness.h"

namespace gameserver::testing {
namespace {

Json::Value parsed(const std::string& text) {
    Json::Value v;
    std::istringstream(text) >> v;
    return v;
}

Json::Value gameOf(Harness& h, const std::string& userId, const std::string& gameId) {
    Json::Value body;
    body["gameId"] = gameId;
    body["gameuserId"] = userId;
    return h.post("/gamedata", body)["gameData"];
}

int errorCode(const Json::Value& reply) { return reply["errors"][0][0].asInt(); }

struct Match {
    std::string a, b, game;
};

Match startMatch(Harness& h) {
    Match m{h.registerPlayer("ann@example.org"), h.registerPlayer("bob@example.org"), ""};
    Json::Value start = turnBody(m.a, "", 1, 120);
    start["invitedId"] = m.b;
    start["clientGameId"] = "client-1";
    m.game = h.post("/gameplay", start)["gameId"].asString();
    return m;
}

TEST(Match, AFirstTurnSentAgainWithItsClientIdMakesNoSecondMatch) {
    Harness h;
    const Match m = startMatch(h);
    // As a game opened again sends it: the same client id, newer answers.
    Json::Value again = turnBody(m.a, "", 1, 90);
    again["invitedId"] = m.b;
    again["clientGameId"] = "client-1";
    EXPECT_EQ(h.post("/gameplay", again)["gameId"].asString(), m.game);
    EXPECT_EQ(h.coins(m.a), 14);
    again["clientGameId"] = "client-2";
    EXPECT_NE(h.post("/gameplay", again)["gameId"].asString(), m.game);
}

TEST(Match, AnInvitationAnsweredAgainGetsTheAnswerThatStands) {
    Harness h;
    const Match m = startMatch(h);
    const auto answer = [&](const char* status) {
        Json::Value body;
        body["gameId"] = m.game;
        body["gameRequestStatus"] = status;
        return h.post("/gamerequeststatusupdate", body);
    };
    EXPECT_EQ(answer("01-ACCEPTED")["gameRequestStatus"].asString(), "01-ACCEPTED");
    // The acceptance's reply was lost; the player, asked again, declines: the match stays accepted and in play.
    for (const char* again : {"02-REGECTED", "01-ACCEPTED"}) {
        const Json::Value reply = answer(again);
        EXPECT_FALSE(reply.isMember("errors")) << again << ": " << reply;
        EXPECT_EQ(reply["gameRequestStatus"].asString(), "01-ACCEPTED") << again;
    }
    const Json::Value game = gameOf(h, m.b, m.game);
    EXPECT_EQ(game["gameRequestStatus"].asString(), "01-ACCEPTED");
    EXPECT_EQ(game["status"].asString(), "00-INPROGRESS");
}

TEST(Match, SixTurnsWithBalancesAndResends) {
    Harness h;
    const Match m = startMatch(h);
    ASSERT_FALSE(m.game.empty());
    EXPECT_EQ(h.coins(m.a), 14);

    struct Step {
        bool byA;
        int turnCount;
        int score;
        Json::Value powerUps;
    };
    Json::Value freezeAndTwoHints{Json::arrayValue};
    for (const char* p : {"1", "0", "2", "2"})
        freezeAndTwoHints.append(p);
    const Step steps[] = {{false, 2, 90, {}},
                          {false, 3, 60, {}},
                          {true, 4, 150, freezeAndTwoHints},
                          {true, 5, 30, {}},
                          {false, 6, 200, {}}};
    std::int64_t coinsA = 14, coinsB = 15;
    for (const Step& s : steps) {
        const std::string& player = s.byA ? m.a : m.b;
        // Start cost 1; a freeze 1 and two hints, the first free: 3 in all.
        (s.byA ? coinsA : coinsB) -= s.powerUps.isNull() ? 1 : 3;
        const Json::Value reply = h.post("/gameplay", turnBody(player, m.game, s.turnCount, s.score, s.powerUps));
        ASSERT_FALSE(reply.isMember("errors")) << reply;
        EXPECT_EQ(reply["coinCount"].asInt64(), s.byA ? coinsA : coinsB);
        // The same bytes again, and the same turn with a new time: the first answer, nothing charged twice.
        EXPECT_EQ(h.postRaw("/gameplay", h.lastBody()), reply);
        EXPECT_EQ(h.post("/gameplay", turnBody(player, m.game, s.turnCount, s.score, s.powerUps)), reply);
    }
    EXPECT_EQ(h.coins(m.a), coinsA);
    EXPECT_EQ(h.coins(m.b), coinsB);

    const Json::Value game = gameOf(h, m.a, m.game);
    EXPECT_EQ(game["status"].asString(), "01-COMPLETED");
    EXPECT_EQ(game["turnCount"].asInt(), 6);
    EXPECT_EQ(game["score1"], parsed("[120,150,30]"));
    EXPECT_EQ(game["score2"], parsed("[90,60,200]"));
    const Json::Value round2 = parsed(game["jsonData02"].asString());
    EXPECT_EQ(round2[m.b][0]["question"]["cards"], parsed(R"(["3","17"])"));
    EXPECT_EQ(round2[m.a][0]["ans"]["correct"].asString(), "1");

    // A finished match comes back in "history", for the update as for the sync.
    Json::Value update;
    update["gameuserId"] = m.b;
    const Json::Value lists = parsed(h.post("/updates", update)["gameDataJson"].asString());
    ASSERT_EQ(lists["history"].size(), 1u);
    EXPECT_EQ(lists["history"][0]["id"].asString(), m.game);
    EXPECT_TRUE(lists["active"].empty());
}

TEST(Match, RefusalsChangeNothing) {
    Harness h;
    const Match m = startMatch(h);
    const std::string stranger = h.registerPlayer("eve@example.org");

    Json::Value body = turnBody(m.b, m.game, 2, 90);
    body["__ts"] = "1";
    std::string forged = sign(body);
    const std::string signedScore = R"(\"1\":90)";  // the score text as it stands escaped in the body
    ASSERT_NE(forged.find(signedScore), std::string::npos);
    forged.replace(forged.find(signedScore), signedScore.size(), R"(\"1\":900)");
    const struct {
        const char* what;
        Json::Value reply;
        int code;
    } cases[] = {
        {"bad signature", h.postRaw("/gameplay", forged), 401},
        {"stranger", h.post("/gameplay", turnBody(stranger, m.game, 2, 90)), 403},
        {"the other player's turn", h.post("/gameplay", turnBody(m.a, m.game, 2, 90)), 409},
        {"a turn skipped", h.post("/gameplay", turnBody(m.b, m.game, 3, 90)), 409},
        {"not JSON", h.postRaw("/gameplay", "{\"turnUserId\": "), 400},
        {"a body over the limit", h.postRaw("/gameplay", std::string(2u << 20, ' ')), 400},
        {"a body far over the limit", h.postRaw("/gameplay", std::string(9u << 20, ' ')), 400},
        {"a score that is no score",
         [&] {
             Json::Value bad = turnBody(m.b, m.game, 2, 90);
             bad["score"] = "ninety";
             return h.post("/gameplay", bad);
         }(),
         400},
        {"round records that are not JSON",
         [&] {
             Json::Value bad = turnBody(m.b, m.game, 2, 90);
             bad["roundJsonData"] = "[{\"question\":";
             return h.post("/gameplay", bad);
         }(),
         400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorCode(c.reply), c.code) << c.what << ": " << c.reply;

    Json::Value peek;
    peek["gameId"] = m.game;
    peek["gameuserId"] = stranger;
    EXPECT_EQ(errorCode(h.post("/gamedata", peek)), 403);
    const Json::Value game = gameOf(h, m.b, m.game);
    EXPECT_EQ(game["turnCount"].asInt(), 1);
    EXPECT_EQ(game["score2"], Json::Value{Json::arrayValue});
    EXPECT_EQ(h.coins(m.b), 15);
    EXPECT_EQ(h.coins(stranger), 15);
}

TEST(Match, AResentRoundAnswersWithTheBalanceAsItStands) {
    Harness h;
    const Match m = startMatch(h);
    const std::string startBytes = h.lastBody();
    ASSERT_FALSE(h.post("/gameplay", turnBody(m.b, m.game, 2, 90)).isMember("errors"));
    const std::string turnBytes = h.lastBody();
    // Both first answers said 14; coins are spent and regenerated before the rounds come again.
    for (const auto& [player, coins] : {std::pair{m.a, 5}, std::pair{m.b, 4}}) {
        Json::Value spend;
        spend["gameuserId"] = player;
        spend["coinCount"] = coins;
        ASSERT_FALSE(h.post("/deductcoins", spend).isMember("errors"));
    }
    h.now = h.now + 300;
    Json::Value startAgain = turnBody(m.a, "", 1, 120);
    startAgain["invitedId"] = m.b;
    startAgain["clientGameId"] = "client-1";
    const struct {
        const char* what;
        Json::Value reply;
        std::int64_t coins;
    } cases[] = {
        {"a first turn, the same bytes", h.postRaw("/gameplay", startBytes), 14 - 5 + 1},
        {"a first turn by its client id", h.post("/gameplay", startAgain), 14 - 5 + 1},
        {"a turn, the same bytes", h.postRaw("/gameplay", turnBytes), 14 - 4 + 1},
        {"a turn by its count", h.post("/gameplay", turnBody(m.b, m.game, 2, 90)), 14 - 4 + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reply["gameId"].asString(), m.game) << c.what << ": " << c.reply;
        EXPECT_EQ(c.reply["coinCount"].asInt64(), c.coins) << c.what;
        EXPECT_EQ(c.reply["coinGenTs"].asInt64(), static_cast<std::int64_t>(h.now.load())) << c.what;
    }
    EXPECT_EQ(h.coins(m.a), 10);  // charged once
    EXPECT_EQ(h.coins(m.b), 11);
}

TEST(Match, ADeclinedInvitationIsNoMatchInAnyonesFigures) {
    Harness h;
    const Match declined = startMatch(h);
    Json::Value answer;
    answer["gameId"] = declined.game;
    answer["gameRequestStatus"] = "02-REGECTED";
    ASSERT_FALSE(h.post("/gamerequeststatusupdate", answer).isMember("errors"));
    // A match that was accepted and then resigned still counts for both.
    Json::Value start = turnBody(declined.a, "", 1, 50);
    start["invitedId"] = declined.b;
    const std::string resigned = h.post("/gameplay", start)["gameId"].asString();
    ASSERT_FALSE(h.post("/gameplay", turnBody(declined.b, resigned, 2, 40)).isMember("errors"));
    Json::Value resign;
    resign["gameId"] = resigned;
    resign["gameuserId"] = declined.b;
    ASSERT_FALSE(h.post("/gameresign", resign).isMember("errors"));

    const auto stats = [&](const std::string& userId) {
        Json::Value body;
        body["gameuserId"] = userId;
        return h.post("/userStats", body)["stats"];
    };
    const Json::Value inviter = stats(declined.a);
    const Json::Value decliner = stats(declined.b);
    EXPECT_EQ(inviter["overall"]["gamesPlayed"].asInt(), 1) << inviter;
    EXPECT_EQ(inviter["overall"]["gamesWon"].asInt(), 1);
    EXPECT_EQ(inviter["overall"]["highestScore"].asInt(), 50);  // the declined match's 120 is not among them
    EXPECT_EQ(inviter["memory"]["gamesPlayed"].asInt(), 1);     // its card pair round neither
    EXPECT_EQ(inviter["memory"]["gamesWon"].asInt(), 1);
    EXPECT_EQ(decliner["overall"]["gamesPlayed"].asInt(), 1) << decliner;
    EXPECT_EQ(decliner["overall"]["gamesLost"].asInt(), 1);
}

TEST(Match, AcknowledgedTurnsSurviveAKill) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Harness h{dir.path()};
        const Match m = startMatch(h);
        const bool played = !h.post("/gameplay", turnBody(m.b, m.game, 2, 80)).isMember("errors");
        const std::string line = played ? m.a + " " + m.b + " " + m.game + "\n" : "failed\n";
        if (write(ready[1], line.data(), line.size()) < 0) _exit(1);
        for (;;)
            pause();  // killed while serving, with no chance to close anything
    }
    close(ready[1]);
    char buffer[256] = {};
    ASSERT_GT(read(ready[0], buffer, sizeof buffer - 1), 0);
    close(ready[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    std::istringstream words{buffer};
    std::string a, b, game;
    words >> a >> b >> game;
    ASSERT_FALSE(game.empty()) << buffer;
    Harness again{dir.path()};
    const Json::Value data = gameOf(again, a, game);
    EXPECT_EQ(data["turnCount"].asInt(), 2);
    EXPECT_EQ(data["score2"], parsed("[80]"));
    EXPECT_EQ(again.coins(b), 14);
}

}  // namespace
}  // namespace gameserver::testing
