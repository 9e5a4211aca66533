// The computer players: found as random opponents, and playing valid rounds of every puzzle to the end of a match.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "round/puzzles/PuzzleRules.h"
#include "server/BotPlayer.h"
#include "server/Db.h"
#include "server/Harness.h"
#include "server/Json.h"
#include "server/Schema.h"
#include "server/Service.h"
#include "server/Users.h"

namespace gameserver::testing {
namespace {

// Unpacks the JSON texts nested inside replies. Text that does not parse throws, which fails the
// test.
Json::Value parsed(const std::string& text) {
    Json::Value v;
    std::istringstream(text) >> v;
    return v;
}

/// Whether a question record is one the puzzle's screen can play.
bool playable(int subCategory, const Json::Value& question) {
    // Each call makes its own rules from a fixed seed, so the answer does not depend on questions
    // checked earlier.
    std::mt19937 random{1};
    return ::PuzzleRules::forRound(subCategory, random)->accept(question).has_value();
}

/// The round's score from its records, as the game scores them: every answer judged, the level rules applied.
int scoreOf(int subCategory, const Json::Value& records) {
    // One rules object and one progress go through all the records in their order, since each
    // answer builds on the progress the earlier ones left.
    std::mt19937 random{1};
    const auto rules = ::PuzzleRules::forRound(subCategory, random);
    RoundProgress progress;
    for (const Json::Value& record : records) {
        // A question shown but not answered counts neither as right nor as wrong.
        if (!record.isMember("ans")) continue;
        if (rules->judge(record["question"], record["ans"]) == Verdict::Right)
            rules->correct(progress);
        else
            rules->wrong(progress);
    }
    return progress.score;
}

// Opens and replays 50 rounds of each of the nine puzzles, 450 in all. The fixed seed makes a
// failing round come back on the next run. Each opened round is checked against the game's own
// rules for playable questions, honest "correct" marks and a matching score, and then serves as
// the opener for a replay.
TEST(Bots, EveryPuzzleIsOpenedAndReplayedWithTheGamesOwnRecords) {
    std::mt19937 random{3};
    const BotPlayer player;
    for (int sub = 1; sub <= 9; ++sub)
        for (int i = 0; i < 50; ++i) {
            const PlayedRound opened = player.open(sub, random);
            ASSERT_FALSE(opened.records.empty());
            int answered = 0;
            for (const Json::Value& r : opened.records) {
                ASSERT_TRUE(playable(sub, r["question"])) << sub << ": " << r["question"];
                if (!r.isMember("ans")) continue;
                ++answered;
                // A generator of its own for judging: drawing from the shared one would shift the
                // rounds that follow.
                std::mt19937 judging{1};
                const Verdict verdict = ::PuzzleRules::forRound(sub, judging)->judge(r["question"], r["ans"]);
                // "correct" is text, and only "1" claims a right answer. The check works both
                // ways, so a wrong answer marked as right fails as much as a right one marked as
                // wrong.
                EXPECT_EQ(verdict == Verdict::Right, r["ans"]["correct"] == "1") << sub << ": " << r;
            }
            // A card pair round also misses pairs, which its records do not show.
            if (sub == 1) {
                // Only a lower bound is possible here: with 4 answered records the score must be
                // at least 120.
                EXPECT_GE(opened.score, 30 * answered);
            } else {
                EXPECT_EQ(opened.score, scoreOf(sub, opened.records)) << sub;
            }

            Json::Value opener = opened.records;
            // The first question is spoilt in a copy, and opened.records stays whole for
            // comparison. The replay must put a playable question in its place and still keep the
            // others as they were.
            opener[0]["question"] = Json::Value{"not a question"};
            const PlayedRound replayed = player.replay(sub, opener, random);
            // A replay may end before the opener does, so the loop below runs to the replay's own
            // length and starts after the replaced question.
            ASSERT_LE(replayed.records.size(), opener.size());
            ASSERT_FALSE(replayed.records.empty());
            EXPECT_TRUE(playable(sub, replayed.records[0]["question"]));
            for (Json::ArrayIndex q = 1; q < replayed.records.size(); ++q)
                EXPECT_EQ(replayed.records[q]["question"], opened.records[q]["question"]) << sub;
        }
}

// Starts the server twice on one folder and alters a stored computer player in between. The second
// start must restore the nick and avatar and leave the coins alone.
TEST(Bots, AComputerPlayerStoredUnderAnOldNameTakesItsNameAndAvatarOnTheNextStart) {
    // Declared first so that the folder outlives both harnesses. The first harness ends with its
    // own block, before the database is opened here.
    TempDir dir;
    { Harness first(dir.path()); }
    {
        // The block closes this connection before the second start reads the folder.
        Db db;
        db.open((dir.path() / "data" / "server.sqlite").string());
        auto ada = loadUser(db, "bot-ada");
        ASSERT_TRUE(ada);
        ada->nick = "Ada (computer)";
        ada->profile["currentAvatarId"] = "";
        // A balance unlike a new player's 15, so a record made afresh would not pass for the kept
        // one.
        ada->coins = 3;
        saveUser(db, *ada);
    }
    Harness again(dir.path());
    Db db;
    db.open((dir.path() / "data" / "server.sqlite").string());
    const auto ada = loadUser(db, "bot-ada");
    ASSERT_TRUE(ada);
    EXPECT_EQ(ada->nick, "AdaBot");
    EXPECT_EQ(json::text(ada->profile, "currentAvatarId"), "avatar-panda");
    EXPECT_EQ(ada->coins, 3) << "the rest of its record stays";
}

// Plays all six turns of a three-round match. Ann takes turns 1, 4 and 5, the computer player 2, 3
// and 6, each of its turns on a tick of its own.
TEST(Bots, AComputerOpponentPlaysAMatchToTheEnd) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    Json::Value ask;
    ask["id"] = ann;
    ask["maxAutoAccept"] = "5";
    const Json::Value bot = h.post("/randomuser", ask);
    ASSERT_TRUE(bot["isBot"].asBool());
    EXPECT_TRUE(bot["nick"].asString().ends_with("Bot"));

    // The empty game id starts a new match; the later turns use the id from the reply.
    Json::Value start = turnBody(ann, "", 1, 100);
    start["invitedId"] = bot["id"];
    start["isRandom"] = 1;
    const std::string game = h.post("/botGamePlay", start)["gameId"].asString();
    // Fetched anew at each call, because every tick may have moved the match on.
    auto data = [&] {
        Json::Value b;
        b["gameId"] = game;
        b["gameuserId"] = ann;
        return h.post("/gamedata", b)["gameData"];
    };
    EXPECT_EQ(h.server().service().tickBots(5), 0);  // still thinking
    // Ten seconds on, the wait of 5 is over and turn 2 is played. The next tick asks for no wait,
    // so turn 3 follows at the same clock time and the count reaches 3.
    h.now = h.now + 10;
    EXPECT_EQ(h.server().service().tickBots(5), 1);
    EXPECT_EQ(h.server().service().tickBots(0), 1);
    EXPECT_EQ(data()["turnCount"].asInt(), 3);
    EXPECT_EQ(data()["gameRequestStatus"].asString(), "01-ACCEPTED");

    // Turn 4 answers the round the computer player opened and turn 5 opens the third. That leaves
    // turn 6 for one more tick, which completes the match.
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
    // Entry 1 is the second round. The puzzle was the computer player's choice, so the test has to
    // read it back before it can check the questions.
    const int sub = std::stoi(parsed(finished["jsonData00"].asString())[botId]["catPlayed"][1].asString());
    for (const Json::Value& r : round2)
        EXPECT_TRUE(playable(sub, r["question"])) << r;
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
    // 3000000000 is above 2147483647, the largest 32-bit int, and asInt throws on such a number.
    // It is placed both in the list of puzzles played and in the power-ups.
    start["gameJsonData"] = R"({")" + ann + R"(":{"catPlayed":[3000000000],"powerUpsUsed":[["1",3000000000,"0"]]}})";
    const Json::Value started = h.post("/botGamePlay", start);
    ASSERT_FALSE(started.isMember("errors")) << started;
    EXPECT_EQ(h.server().service().tickBots(0), 1);

    Json::Value stats;
    stats["gameuserId"] = ann;
    EXPECT_FALSE(h.post("/userStats", stats).isMember("errors"));
}

// After 3000 ticks there must still be exactly one invitation, which shows that an open match
// holds back the next. Rejecting it moves the match to the history.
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
    // The spelling belongs to the status value: it is sent and expected back exactly like this.
    reject["gameRequestStatus"] = "02-REGECTED";
    EXPECT_EQ(h.post("/gamerequeststatusupdate", reject)["gameRequestStatus"].asString(), "02-REGECTED");
    std::istringstream(h.sync(ann)["gameDataJson"].asString()) >> lists;
    EXPECT_EQ(lists["history"].size(), 1u);
}

// The computer players' tick runs every second under the lock: it must find the matches waiting for them without
// reading every stored match, in a data folder made before the index as much as in a new one.
TEST(Bots, TheTickFindsWaitingMatchesThroughAnIndexInOldDataToo) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's file.
    const fs::path file = fs::temp_directory_path() / ("bots-index-" + std::to_string(::getpid()) + ".sqlite");
    {
        // The block closes the database before its files are removed below.
        Db db;
        db.open(file.string());
        createSchema(db);
        db.script("DROP INDEX games_waiting; DROP INDEX coin_requests_receiver;");  // as stored before them
        // The second call meets tables that already exist, and must leave them in place while
        // adding the two missing indexes.
        createSchema(db);
        const auto plan = [&](const std::string& sql, const std::vector<DbValue>& values) {
            std::string text;
            // Column 3 of a query plan row is the readable detail; the columns before it are
            // numbers.
            for (const DbRow& row : db.query("EXPLAIN QUERY PLAN " + sql, values))
                text += row.text(3) + "\n";
            return text;
        };
        const std::string tick = plan(
            "SELECT g.id FROM games g JOIN users u ON u.is_bot = 1 AND (u.id = g.initiator OR u.id = g.invited) "
            "WHERE g.single = 0 AND g.status = '00-INPROGRESS' AND g.turn_count < 6 AND g.modified_ts <= ? "
            "ORDER BY g.modified_ts LIMIT ?",
            {0.0, std::int64_t{10}});
        EXPECT_NE(tick.find("USING INDEX games_waiting"), std::string::npos) << tick;
        // A temporary B-tree would mean that SQLite sorts the matches itself, reading all
        // candidates before LIMIT applies. Without one, the index already delivers them by
        // modified_ts and the query can stop early.
        EXPECT_EQ(tick.find("TEMP B-TREE"), std::string::npos) << tick;
        const std::string asked =
            plan("SELECT sender, ts FROM coin_requests WHERE receiver = ? AND ts > ?", {std::string("a"), 0.0});
        EXPECT_NE(asked.find("USING INDEX coin_requests_receiver"), std::string::npos) << asked;
    }
    fs::remove(file);
    // SQLite's side files in write-ahead mode. Removing a file that is not there is no error.
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
}

}  // namespace
}  // namespace gameserver::testing
