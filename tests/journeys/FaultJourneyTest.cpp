// A whole match against a computer player with one thing going wrong in it: the first request failing, then the
// second, and so on, in each way a request fails; the same for each file write; and the game killed after each of
// its steps and opened again on the same data. Afterwards the match finishes, and the server's records (turns,
// rounds, coins) agree with a match where nothing went wrong: no acknowledged round is lost and none counts twice.
// Two kills land between a request and its answer: a new match's first turn (saved as paused just before), and a
// paid coin pack's credit under its retry alert.
//
// Every request and every write fails in turn. The game is killed after each step that does something and after
// every tenth of those that only wait (most of a round is waiting for its clock), so that CI stays quick;
// DEXAMORA_KILL_EVERY=1 kills it after every step. Each series is cut into shards, tests of their own that CTest runs
// side by side: shard k of n takes the positions k, k + n, k + 2n, ...

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Journey.h"
#include "bridges/InAppManager.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "model/GameManager.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/Service.h"
#include "server/Settings.h"
#include "tools/driver/MatchRunner.h"

using journey::Journey;

namespace {

namespace fs = std::filesystem;
using Fault = eng::HttpClient::Fault;

constexpr int kMaxSteps = 300;

/// The local game server beside the game rather than inside it, as a server is: it outlives a killed game, and its
/// computer players move only when told, so that every run repeats the same match.
class MatchServer {
public:
    explicit MatchServer(const std::string& folder) {
        const fs::path bin = desktop::programFolder();
        std::string error;
        const auto settings = gameserver::readSettings((bin / "../../../resources/settings.json").string(), &error);
        EXPECT_TRUE(settings) << error;
        gameserver::GameServer::Options options;
        options.dataDir = folder + "/server";
        options.contentDir = (bin / "../res/content").string();
        if (settings) options.signingConstant = settings->signingConstant, options.tokenSalt = settings->tokenSalt;
        options.botTickSeconds = 0;
        options.logRequests = false;
        options.clock = [] { return eng::clock().wallTime(); };
        options.seed = 5;
        // No coin grows back during a match, so that balances compare exactly across runs.
        options.config.coinPeriodSeconds = 1'000'000'000;
        m_server = std::make_unique<gameserver::GameServer>(std::move(options));
        EXPECT_TRUE(m_server->start());
    }
    ~MatchServer() { m_server->stop(); }

    std::string url() const { return m_server->baseUrl(); }
    void opponentMoves() { m_server->service().tickBots(0); }

private:
    std::unique_ptr<gameserver::GameServer> m_server;
};

/// What the server holds after a run.
struct Records {
    long long matches = -1, turns = -1, playerRounds = -1, opponentRounds = -1, coins = -1;
    std::string status;
    bool operator==(const Records&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Records& r) {
    return out << "{matches " << r.matches << ", turns " << r.turns << ", " << r.status << ", player rounds "
               << r.playerRounds << ", opponent rounds " << r.opponentRounds << ", coins " << r.coins << "}";
}

Records records(const std::string& folder) {
    gameserver::Db db;
    db.open(folder + "/server/server.sqlite");
    Records r;
    // The player who opened the match: a guest account whose reply was lost stays behind, unused.
    const auto player = db.one("SELECT id, coins FROM users WHERE id = (SELECT initiator FROM games LIMIT 1)");
    if (!player) return r;
    const std::string id = player->text(0);
    r.coins = player->integer(1);
    if (const auto games = db.one("SELECT COUNT(*), MAX(turn_count), MAX(status) FROM games")) {
        r.matches = games->integer(0);
        r.turns = games->integer(1);
        r.status = games->text(2);
    }
    if (const auto rounds = db.one("SELECT COUNT(*) FROM round_scores WHERE user_id = ?", {id}))
        r.playerRounds = rounds->integer(0);
    if (const auto rounds = db.one("SELECT COUNT(*) FROM round_scores WHERE user_id <> ?", {id}))
        r.opponentRounds = rounds->integer(0);
    return r;
}

/// One match on a fresh folder, from a new guest's log-in to the match's result.
struct MatchRun {
    std::string folder;
    MatchServer server;
    explicit MatchRun(const std::string& name) : folder(journey::freshFolder(name)), server(folder) {}

    /// Plays `steps` steps (all of them when negative); false when the result never showed.
    bool play(int steps, int* rounds = nullptr, std::vector<std::string>* actions = nullptr) {
        Journey game(folder, server.url());
        drive::MatchRunner runner(game.driver(), [this] { server.opponentMoves(); });
        int taken = 0;
        while ((steps < 0 || taken < steps) && taken < kMaxSteps && runner.step()) {
            ++taken;
            if (actions) actions->push_back(runner.lastAction());
        }
        if (rounds) *rounds += runner.roundsStarted();
        last = runner.lastAction();
        stepsTaken = taken;
        return runner.finished();
    }
    std::string last;
    int stepsTaken = 0;
};

/// The match with nothing going wrong, played once: what every faulty run must end with, and how many requests,
/// file writes and steps it takes.
struct Baseline {
    Records records;
    int requests = 0, writes = 0, steps = 0, rounds = 0;
    std::vector<std::string> actions;  // what each step did
    bool finished = false;
};

const Baseline& baseline() {
    static const Baseline result = [] {
        Baseline b;
        MatchRun run("baseline");
        const size_t sentBefore = eng::HttpClient::shared().requestsSent();
        eng::FileUtils::shared().failWriteNumber(0);
        b.finished = run.play(-1, &b.rounds, &b.actions);
        b.requests = static_cast<int>(eng::HttpClient::shared().requestsSent() - sentBefore);
        b.writes = eng::FileUtils::shared().writesTried();
        b.steps = run.stepsTaken;
        b.records = records(run.folder);
        return b;
    }();
    return result;
}

int killStride() {
    const char* every = std::getenv("DEXAMORA_KILL_EVERY");
    const int n = every ? std::atoi(every) : 10;
    return n > 0 ? n : 10;
}

TEST(FaultJourneyTest, AMatchWithNothingGoingWrongFinishes) {
    const Baseline& b = baseline();
    ASSERT_TRUE(b.finished);
    EXPECT_EQ(b.records.matches, 1);
    EXPECT_EQ(b.records.turns, 6);
    EXPECT_EQ(b.records.status, "01-COMPLETED");
    EXPECT_EQ(b.records.playerRounds, 3);
    EXPECT_EQ(b.records.opponentRounds, 3);
    EXPECT_EQ(b.rounds, 3);
    std::printf("a whole match: %d steps, %d requests, %d file writes; %s\n", b.steps, b.requests, b.writes,
                testing::PrintToString(b.records).c_str());
}

/// The run ended (or was cut short and opened again until it ended) with the match whole.
void expectWhole(MatchRun& run, bool finished, int rounds, int roundsAllowed) {
    if (!finished) finished = run.play(-1, &rounds);  // a player opens the game again
    EXPECT_TRUE(finished) << "the match cannot be finished; the last step: " << run.last;
    EXPECT_EQ(records(run.folder), baseline().records);
    EXPECT_LE(rounds, roundsAllowed) << "a round was played again";
}

std::string kindName(Fault fault) {
    switch (fault) {
        case Fault::Refused:
            return "Refused";
        case Fault::LostAfterSending:
            return "LostAfterSending";
        case Fault::ServerError:
            return "ServerError";
        case Fault::CutShort:
            return "CutShort";
        case Fault::GarbageBody:
            return "GarbageBody";
    }
    return "Unknown";
}

/// Shard k of n of a series: the positions k, k + n, k + 2n, ...
struct Shard {
    int index = 0, count = 1;
    bool takes(int position) const { return position % count == index; }
};

std::string shardName(const Shard& shard) {
    return std::to_string(shard.index + 1) + "of" + std::to_string(shard.count);
}

void PrintTo(const Shard& shard, std::ostream* out) { *out << shardName(shard); }

std::vector<Shard> shards(int count) {
    std::vector<Shard> all;
    for (int k = 0; k < count; ++k)
        all.push_back({k, count});
    return all;
}

class RequestFaultJourneyTest : public testing::TestWithParam<std::tuple<Fault, Shard>> {};

TEST_P(RequestFaultJourneyTest, EachRequestFailingInTurnLeavesTheMatchWhole) {
    const auto& [fault, shard] = GetParam();
    const Baseline& b = baseline();
    ASSERT_TRUE(b.finished);
    auto& http = eng::HttpClient::shared();
    for (int n = 0; n < b.requests; ++n) {
        if (!shard.takes(n)) continue;
        SCOPED_TRACE("request " + std::to_string(n + 1) + " of " + std::to_string(b.requests));
        MatchRun run("request-" + std::to_string(n));
        http.clearFaults();
        http.injectFault(fault, 1, {}, n);
        int rounds = 0;
        const bool finished = run.play(-1, &rounds);
        http.clearFaults();
        expectWhole(run, finished, rounds, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RequestFaultJourneyTest,
                         testing::Combine(testing::Values(Fault::Refused, Fault::LostAfterSending, Fault::ServerError,
                                                          Fault::CutShort, Fault::GarbageBody),
                                          testing::ValuesIn(shards(2))),
                         [](const testing::TestParamInfo<RequestFaultJourneyTest::ParamType>& info) {
                             return kindName(std::get<0>(info.param)) + "_" + shardName(std::get<1>(info.param));
                         });

class FileFaultJourneyTest : public testing::TestWithParam<Shard> {};

TEST_P(FileFaultJourneyTest, EachFileWriteFailingInTurnLeavesTheMatchWhole) {
    const Baseline& b = baseline();
    ASSERT_TRUE(b.finished);
    for (int n = 0; n < b.writes; ++n) {
        if (!GetParam().takes(n)) continue;
        SCOPED_TRACE("write " + std::to_string(n + 1) + " of " + std::to_string(b.writes));
        MatchRun run("write-" + std::to_string(n));
        eng::FileUtils::shared().failWriteNumber(n + 1);
        int rounds = 0;
        const bool finished = run.play(-1, &rounds);
        eng::FileUtils::shared().failWriteNumber(0);
        expectWhole(run, finished, rounds, 3);
    }
}

/// The game killed after its nth step: the player's files stay as they were at that moment, whatever the game
/// would have written next, and the game opens again on them; the server, a separate program, runs on.
class KillJourneyTest : public testing::TestWithParam<Shard> {};

TEST_P(KillJourneyTest, TheGameKilledAfterEachStepLeavesTheMatchWhole) {
    const Baseline& b = baseline();
    ASSERT_TRUE(b.finished);
    for (int n = 1; n < b.steps; ++n) {
        if (b.actions[static_cast<size_t>(n - 1)] == "wait" && n % killStride() != 0) continue;
        if (!GetParam().takes(n)) continue;
        SCOPED_TRACE("killed after step " + std::to_string(n) + " of " + std::to_string(b.steps));
        MatchRun run("kill-" + std::to_string(n));
        const fs::path player = fs::path(run.folder) / "player", kept = fs::path(run.folder) / "kept";
        int rounds = 0;
        {
            Journey game(run.folder, run.server.url());
            drive::MatchRunner runner(game.driver(), [&run] { run.server.opponentMoves(); });
            for (int step = 0; step < n && runner.step(); ++step) {
            }
            rounds = runner.roundsStarted();
            fs::copy(player, kept, fs::copy_options::recursive);
        }
        fs::remove_all(player);
        fs::rename(kept, player);
        // The round under way when the game was killed may be played again: it was neither uploaded nor kept.
        const int acknowledged = static_cast<int>(records(run.folder).playerRounds);
        expectWhole(run, false, rounds, 3 + (rounds > acknowledged ? 1 : 0));
    }
}

/// The game killed now, by hand: its files are kept as they are at this moment, and `game` must end before the
/// next launch, which finds them.
struct Kill {
    fs::path player, kept;
    explicit Kill(const MatchRun& run) : player(fs::path(run.folder) / "player"), kept(fs::path(run.folder) / "kept") {
        fs::copy(player, kept, fs::copy_options::recursive);
    }
    void relaunch() const {
        fs::remove_all(player);
        fs::rename(kept, player);
    }
};

/// Steps the runner until `until` holds after a step, at most kMaxSteps; false when it never did.
bool stepUntil(drive::MatchRunner& runner, const std::function<bool()>& until) {
    for (int step = 0; step < kMaxSteps; ++step) {
        if (!runner.step()) return false;
        if (until()) return true;
    }
    return false;
}

TEST(FaultJourneyTest, AFirstTurnThatReachedTheServerBeforeAKillComesBackOnceAndTheMatchEndsWhole) {
    ASSERT_TRUE(baseline().finished);
    MatchRun run("kill-first-turn");
    std::optional<Kill> kill;
    {
        Journey game(run.folder, run.server.url());
        drive::MatchRunner runner(game.driver(), [&run] { run.server.opponentMoves(); });
        ASSERT_TRUE(stepUntil(runner, [&] { return runner.roundsStarted() == 1 && game.showsClass("HUDLayer"); }));
        game.wait(2);
        // The round is saved as the game goes to the background; back again, the pause menu is up.
        game.command("background");
        game.command("foreground");
        game.wait(0.5);
        ASSERT_TRUE(game.findShown("Quit Round")) << "the pause menu";
        // Quit Round: the upload reaches the server, and the game dies before its answer lands (the driver hands
        // replies over only on frames that wait for them).
        ASSERT_TRUE(game.tapNode(game.findShown("Quit Round")));
        game.command("spin 1");
        ASSERT_EQ(records(run.folder).playerRounds, 1) << "the server has the first turn";
        ASSERT_GE(eng::HttpClient::shared().heldReplies(), 1u);
        kill.emplace(run);
    }
    kill->relaunch();

    Journey game(run.folder, run.server.url());
    drive::MatchRunner runner(game.driver(), [&run] { run.server.opponentMoves(); });
    ASSERT_TRUE(stepUntil(runner, [&] { return game.showsClass("MainMenuLayer"); }));
    EXPECT_EQ(GameManager::sharedManager()->getSavedGamesCount(), 0) << "no paused ghost of the uploaded turn";
    EXPECT_FALSE(game.showsText("game_paused")) << "the your-turn list shows the match once";
    int taken = 0;
    while (taken < kMaxSteps && runner.step())
        ++taken;
    EXPECT_TRUE(runner.finished()) << "the last step: " << runner.lastAction();
    EXPECT_EQ(records(run.folder), baseline().records);
    EXPECT_LE(runner.roundsStarted(), 2) << "the uploaded round was played again";
}

TEST(FaultJourneyTest, APackPaidForAndKilledUnderItsRetryIsCreditedOnceAfterTheRelaunch) {
    ASSERT_TRUE(baseline().finished);
    constexpr int kFirstPack = 20;  // the first pack's reward
    // The credit never reached the server, or reached it and its answer was lost.
    for (const Fault fault : {Fault::Refused, Fault::LostAfterSending}) {
        SCOPED_TRACE(kindName(fault));
        MatchRun run("kill-coin-credit-" + kindName(fault));
        std::optional<Kill> kill;
        {
            Journey game(run.folder, run.server.url());
            drive::MatchRunner runner(game.driver(), [&run] { run.server.opponentMoves(); });
            // On the menu after the first round, while the opponent thinks.
            const auto plus = [&] {
                return game.find([](const Json::Value& n) {
                    return n.get("image", "").asString() == "zx-mainmenu-coinbar-plus.png";
                });
            };
            ASSERT_TRUE(stepUntil(runner, [&] {
                return runner.roundsStarted() == 1 && game.showsClass("MainMenuLayer") && !plus().empty() &&
                       !game.showsClass("BlockingLayer");
            }));
            ASSERT_TRUE(game.tapNode(plus().front()));
            game.wait(1);
            ASSERT_TRUE(game.showsClass("InAppWindowPopup"));
            const auto prices =
                game.find([](const Json::Value& n) { return n.get("text", "").asString() == "USD 0.99"; });
            ASSERT_FALSE(prices.empty());
            ASSERT_TRUE(game.tapNode(prices.front()));
            game.wait(0.5);
            // Paid for; the credit fails, and the game dies under the retry alert.
            eng::HttpClient::shared().injectFault(fault, 1, "/updatecoins");
            ASSERT_TRUE(game.tapNode(game.findShown("Buy")));
            game.wait(1);
            ASSERT_TRUE(game.showsText("server_unreachable_try_again"));
            kill.emplace(run);
        }
        eng::HttpClient::shared().clearFaults();
        kill->relaunch();

        Records expected = baseline().records;
        expected.coins += kFirstPack;
        {
            // Opened again: the log-in sends the kept credit; the server credits it once.
            Journey game(run.folder, run.server.url());
            drive::MatchRunner runner(game.driver(), [&run] { run.server.opponentMoves(); });
            ASSERT_TRUE(stepUntil(runner, [&] { return game.showsClass("MainMenuLayer"); }));
            game.wait(1);
            EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 0u) << "the server has credited it";
            int taken = 0;
            while (taken < kMaxSteps && runner.step())
                ++taken;
            EXPECT_TRUE(runner.finished()) << "the last step: " << runner.lastAction();
        }
        EXPECT_EQ(records(run.folder), expected) << "the pack counts once, and the match is whole";
    }
}

auto shardParamName = [](const testing::TestParamInfo<Shard>& info) { return shardName(info.param); };
INSTANTIATE_TEST_SUITE_P(Shards, FileFaultJourneyTest, testing::ValuesIn(shards(3)), shardParamName);
INSTANTIATE_TEST_SUITE_P(Shards, KillJourneyTest, testing::ValuesIn(shards(4)), shardParamName);

}  // namespace
