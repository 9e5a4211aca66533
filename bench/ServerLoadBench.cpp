// The local server under load on the loopback: clients playing as the game does, and beside them one request of each
// bounded kind at its limit. Reports requests a second and the 50th and 99th percentile and the longest wait.
//
//     dexamora-bench --benchmark_filter=ServerLoad
//
// Bounded: each client stops after the given seconds or 20,000 requests, whichever comes first.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Crypto.h"
#include "server/GameServer.h"
#include "tests/support/CardPairTurn.h"

namespace {

constexpr const char* kConstant = "bench-signing-constant";
// Checked by play between its rounds, not inside them: a client at 19,999 still finishes a round
// of up to nine requests.
constexpr int kMaxRequestsPerClient = 20000;
constexpr double kLongWaitMs = 250;  // longer than a player should wait; each such request is named
using Clock = std::chrono::steady_clock;

// Writes the value on one line, with UTF-8 characters as they are instead of escapes. It serves
// whole bodies and also lists that travel as text inside a body field, which therefore end in a
// newline too.
std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value) + "\n";
}

std::string signedBody(Json::Value body) {
    // One counter for all client threads, atomic so that no two requests get the same stamp.
    // Stamps are handed out at signing, so requests of different clients may reach the server out
    // of their order.
    static std::atomic<int> ts{1800000000};
    body["__ts"] = std::to_string(ts++);
    body["appId"] = "android-bench";
    body["buildType"] = "01-DEV";
    body["gameVersion"] = "1.010000";
    // Must come after the other fields are set, since it signs the body as it is at this point.
    body["auth"] = gameserver::crypto::md5Hex(gameserver::crypto::signedText(body, kConstant));
    return compact(body);
}

// Gives a null value for text that is not JSON. Callers can then read fields as from an empty
// reply: a missing number reads as 0 and a missing text as empty.
Json::Value parsed(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader{builder.newCharReader()};
    if (!reader->parse(text.data(), text.data() + text.size(), &v, &errors)) return Json::nullValue;
    return v;
}

/// One connection to the server, timing every request it sends.
class Client {
public:
    explicit Client(int port) : m_http("127.0.0.1", port) {
        // Keeps the connection open between requests, so the times are those of a client that
        // stays connected and do not include a new connection for each request.
        m_http.set_keep_alive(true);
        m_http.set_tcp_nodelay(true);  // as the game's HTTP client sends
        // A request without an answer ends after about ten seconds of waiting and is then recorded
        // as a failure.
        m_http.set_read_timeout(10, 0);
    }

    Json::Value post(const std::string& path, const Json::Value& body) { return postRaw(path, signedBody(body)); }

    // Sends the bytes unchanged and unsigned, which lets atTheLimits send bodies that post could
    // not build. A reply with a status other than 200 counts as a failure but is still parsed and
    // returned; without a reply the result is null.
    Json::Value postRaw(const std::string& path, const std::string& bytes, const char* type = "application/json") {
        const auto start = Clock::now();
        const auto res = m_http.Post(path, bytes, type);
        // Recorded before the reply is parsed, so the client's own JSON work is not counted as
        // waiting.
        record(start, res && res->status == 200);
        if (m_lastMs > kLongWaitMs) std::fprintf(stderr, "  waited %.0f ms: %s\n", m_lastMs, path.c_str());
        return res ? parsed(res->body) : Json::nullValue;
    }

    void get(const std::string& path) {
        const auto start = Clock::now();
        const auto res = m_http.Get(path);
        record(start, res && res->status == 200);
        if (m_lastMs > kLongWaitMs) std::fprintf(stderr, "  waited %.0f ms: %s\n", m_lastMs, path.c_str());
    }

    double lastMs() const { return m_lastMs; }
    // One entry for each request sent, failed ones included, so its size is also the number of
    // requests that play compares with its bound.
    std::vector<double>& times() { return m_times; }
    int failures() const { return m_failures; }

private:
    // Takes no lock: each Client belongs to one thread while the load runs, and the benchmark
    // reads its figures only after joining that thread.
    void record(Clock::time_point start, bool ok) {
        m_lastMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        m_times.push_back(m_lastMs);
        if (!ok) ++m_failures;
    }

    httplib::Client m_http;
    std::vector<double> m_times;
    double m_lastMs = 0;
    int m_failures = 0;
};

void writeContent(const std::filesystem::path& folder) {
    // Makes the outer folder as well. It has to come first, because opening a file for writing
    // does not create the folder it lies in.
    std::filesystem::create_directories(folder / "virtualgoods");
    std::ofstream(folder / "inapp.json") << R"({"version": 1, "dataList": [{"productId": "coins.bench",
        "reward": "50", "isEnabled": 1, "reuseableType": "01-CONSUMEABLE", "salePercentage": 0}]})";
    std::ofstream(folder / "virtualgoods" / "515005.json") << R"({
      "rootDict": {"515005": {"id": "515005", "title": "Pokes"}},
      "groupDict": {"winner": {"id": "winner", "title": "Winner", "parentList": ["515005"]}},
      "itemDict": {"poke-cheap": {"id": "poke-cheap", "price": 1, "parentList": ["winner"]}}})";
}

/// A first or later turn of a card pair round, as the game uploads it, with `records` question records.
Json::Value turn(const std::string& userId, const std::string& gameId, int turnCount, int records) {
    // The callers here pass an empty gameId with turnCount 1 to start a new match and take the
    // match's id from the reply.
    return test_support::cardPairTurnBody({userId, gameId, turnCount, 120, records, {}});
}

/// What one player does in a loop, as the game would over a session: sync, a new match, chat, lists and boards.
void play(Client& client, const std::string& me, int index, Clock::time_point until) {
    // Numbers the purchases of this player. Together with the player's id it makes each
    // transaction id unique across clients, such as load-7-1 and load-7-2 for a player with id 7.
    int purchases = 0;
    Json::Value byId;
    byId["gameuserId"] = me;
    // The time is looked at only here, so a round begun just before the end is still played out
    // and the client stops a little after it.
    while (Clock::now() < until && static_cast<int>(client.times().size()) < kMaxRequestsPerClient) {
        const Json::Value sync = client.post("/serversync", byId);
        // A sync that failed has no coinCount, which reads as 0, so it leads to a purchase as
        // well. One purchase has a reward of 50, so most rounds should need none.
        if (sync["coinCount"].asInt() < 3) {
            Json::Value buy = byId;
            buy["productId"] = "coins.bench";
            buy["inAppTransId"] = "load-" + me + "-" + std::to_string(++purchases);
            buy["extraInfo"] = "{}";
            client.post("/updatecoins", buy);
        }
        Json::Value start = turn(me, "", 1, 9);
        // Splits the clients between two computer players: index 0 invites bot-max, index 1
        // bot-ada.
        start["invitedId"] = std::string(index % 2 ? "bot-ada" : "bot-max");
        const std::string game = client.post("/gameplay", start)["gameId"].asString();
        // Without a game id the match did not start, and the two requests that need one are left
        // out; the rest of the round goes on.
        if (!game.empty()) {
            Json::Value line;
            line["gameId"] = game;
            line["senderId"] = me;
            line["message"] = "Good luck!";
            line["doNotify"] = 0;
            line["doSave"] = 1;
            client.post("/message", line);
            Json::Value data = byId;
            data["gameId"] = game;
            client.post("/gamedata", data);
        }
        client.post("/updates", byId);
        client.get("/lb/fetch?catId=mc");
        client.post("/userStats", byId);
        Json::Value search = byId;
        search["nick"] = "ada";
        client.post("/searchuser", search);
    }
}

// One line of the report: the kind of request and how long its single sending took. It does not
// say whether the request succeeded.
struct Limit {
    std::string what;
    double ms = 0;
};

/// One request of each bounded kind at its limit, spread over the run.
std::vector<Limit> atTheLimits(Client& client, const std::string& me, const std::vector<std::string>& others,
                               Clock::time_point until) {
    // Starts again from the front when count exceeds the number of others. The benchmark passes
    // 300 friends, so ids(500) holds all of them and then the first 200 a second time.
    const auto ids = [&](int count) {
        Json::Value list{Json::arrayValue};
        for (int i = 0; i < count; ++i)
            list.append(others[static_cast<std::size_t>(i) % others.size()]);
        return list;
    };
    Json::Value byId;
    byId["gameuserId"] = me;
    // The lambdas capture the locals of this function by reference, so they may run only before it
    // returns. Each must send exactly one request, because the loop at the end reads just the time
    // of the client's last one.
    const struct Kind {
        std::string what;
        std::function<void()> send;
    } kinds[] = {
        {"invitation of 50 new friends",
         [&] {
             Json::Value b;
             b["userId"] = me;
             // Fifty ids from 9001000 to 9001049, made up here and not taken from the registered
             // players.
             Json::Value fresh{Json::arrayValue};
             for (int i = 0; i < 50; ++i)
                 fresh.append("900" + std::to_string(1000 + i));
             // The list goes in as JSON text inside a string field, not as a nested array.
             b["fbIds"] = compact(fresh);
             client.post("/facebookMultipleInviteReward", b);
         }},
        {"coin gifts to 500 friends",
         [&] {
             Json::Value b;
             b["senderUserId"] = me;
             b["giftId"] = "01-COIN";
             b["receiverIdsJson"] = compact(ids(500));
             client.post("/sendGift", b);
         }},
        {"coin requests to 500 friends",
         [&] {
             Json::Value b;
             b["userId"] = me;
             b["fbIds"] = compact(ids(500));
             client.post("/requestCoinGift", b);
         }},
        {"gift status of 500 friends",
         [&] {
             Json::Value b;
             b["userId"] = me;
             b["fbIds"] = compact(ids(500));
             client.post("/checkGiftStatusOfFbFriends", b);
         }},
        {"500 gifts accepted",
         [&] {
             // The number after the dash keeps the names apart. There are only 300 friends, so
             // with bare ids the later entries would overwrite earlier ones and the object would
             // end with 300 members instead of 500.
             Json::Value entry{Json::objectValue};
             for (int i = 0; i < 500; ++i)
                 entry[others[static_cast<std::size_t>(i) % others.size()] + "-" + std::to_string(i)] = "01-ACCEPTED";
             Json::Value senders{Json::objectValue};
             // Appending to the still missing member turns it into an array, here of one object
             // with 500 members.
             senders["01-COIN"].append(entry);
             Json::Value b;
             b["receiverUserId"] = me;
             b["sendersJson"] = compact(senders);
             client.post("/updateGiftsStatus", b);
         }},
        {"last play of 500 players",
         [&] {
             Json::Value b;
             b["criteriaList"] = ids(500);
             b["infoEnums"] = 1;
             b["queryBy"] = "id";
             client.post("/gameuserinfo", b);
         }},
        {"a round of 500 records",
         [&] {
             // The rounds of play carry 9 records; this one has the same form with 500.
             Json::Value b = turn(me, "", 1, 500);
             b["invitedId"] = others.front();
             client.post("/gameplay", b);
         }},
        {"a round that used 100 gifts",
         [&] {
             Json::Value b = turn(me, "", 1, 9);
             b["invitedId"] = others.back();
             Json::Value used;
             used["receiverId"] = me;
             // Fewer gifts than the 300 friends, so each has its own sender, and each its own
             // receivedTime.
             for (int i = 0; i < 100; ++i) {
                 Json::Value gift;
                 gift["senderId"] = others[static_cast<std::size_t>(i) % others.size()];
                 gift["receivedTime"] = 1800000000 + i;
                 used["giftsConsumed"].append(gift);
             }
             b["giftsUsed"] = compact(used);
             client.post("/gameplay", b);
         }},
        {"a body at the size limit",
         [&] {
             Json::Value b = byId;
             // The million characters are this field alone; the other fields and the signature
             // come on top.
             b["customProperties"] = std::string(1000000, 'x');
             client.post("/updateprofile", b);
         }},
        {"a body over the size limit", [&] { client.postRaw("/serversync", std::string(4u << 20, ' ')); }},
        {"JSON 100,000 deep",
         [&] {
             // Every opened object is closed again, so the text is well-formed and only its depth
             // is unusual. It is 600,001 bytes long, well below the body of a million characters
             // above.
             std::string deep;
             for (int i = 0; i < 100000; ++i)
                 deep += "{\"a\":";
             client.postRaw("/serversync", deep + "1" + std::string(100000, '}'));
         }},
        {"a form body",
         [&] {
             // Its content type differs from the JSON of the other requests, and the boundary
             // named there must match the one in the body.
             client.postRaw("/serversync", "--b\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\n1\r\n--b--\r\n",
                            "multipart/form-data; boundary=b");
         }},
        {"a nick of 40 characters",
         [&] {
             Json::Value b;
             b["id"] = me;
             std::string nick;
             // Each step adds one character of three UTF-8 bytes, so the nick has 40 characters
             // but 120 bytes.
             for (int i = 0; i < 40; ++i)
                 nick += "\xe6\x97\xa5";
             b["nick"] = nick;
             client.post("/updateprofile", b);
         }},
        {"a search of 40 characters",
         [&] {
             Json::Value b = byId;
             b["nick"] = std::string(40, 'a');
             client.post("/searchuser", b);
         }},

    };
    std::vector<Limit> out;
    // Divides the time left by one more than the number of kinds. With 14 kinds and 10 seconds the
    // pauses are about 667 ms; they add up to some 9.3 seconds and leave one share for the
    // requests themselves. Slower requests push the end past until.
    const auto gap = (until - Clock::now()) / static_cast<int>(std::size(kinds) + 1);
    for (const auto& [what, send] : kinds) {
        std::this_thread::sleep_for(gap);
        send();
        out.push_back({what, client.lastMs()});
    }
    return out;
}

// Expects the values in ascending order. The position is rounded down and nothing is interpolated:
// with 100 values, 0.99 gives 98.01 and so index 98, the second largest. No values give 0.
double percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

void BM_ServerLoad(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const auto seconds = std::chrono::seconds(state.range(1));
    const auto dir = std::filesystem::temp_directory_path() / ("dexamora-load-" + std::to_string(::getpid()));
    // Removes what an earlier process with the same id may have left, so the server starts without
    // old players.
    std::filesystem::remove_all(dir);
    writeContent(dir / "content");
    gameserver::GameServer::Options options;  // as dexamora-server runs: computer players on their clock
    options.dataDir = (dir / "data").string();
    options.contentDir = (dir / "content").string();
    options.signingConstant = kConstant;
    options.tokenSalt = "bench-salt";
    options.logRequests = false;
    gameserver::GameServer server(options);
    if (!server.start()) return state.SkipWithError("the server did not start");

    // Players to be friends with: guests, who need no password.
    const auto setupStart = Clock::now();
    Client setup(server.port());
    std::vector<std::string> players;
    // The first ids, one for each client, become the players of the load and the remaining 300
    // their friends. With 20 clients that makes 320 registrations.
    for (int i = 0; i < 300 + clients; ++i)
        players.push_back(setup.post("/autoregister", Json::Value{Json::objectValue})["id"].asString());
    const std::vector<std::string> friends(players.begin() + clients, players.end());
    // The first client's first sync hands out as many chat lines as one sync may.
    Json::Value invite = turn(friends.front(), "", 1, 9);
    // The match is between the first friend and the player of client 0, so the saved lines below
    // are waiting for that player.
    invite["invitedId"] = players.front();
    const std::string chatGame = setup.post("/gameplay", invite)["gameId"].asString();
    for (int i = 0; i < 210; ++i) {
        Json::Value line;
        line["gameId"] = chatGame;
        line["senderId"] = friends.front();
        line["message"] = std::string(150, 'm');
        line["doNotify"] = 0;
        line["doSave"] = 1;
        setup.post("/message", line);
    }
    // The setup has its own connection, so its requests appear in none of the counters.
    std::printf("  setup: %.0f ms\n", std::chrono::duration<double, std::milli>(Clock::now() - setupStart).count());

    for (auto _ : state) {
        // One moment shared by all threads, so they stop together however long each took to start.
        const auto until = Clock::now() + seconds;
        std::vector<std::unique_ptr<Client>> connections;
        // One connection more than there are clients: the last is kept for atTheLimits. They are
        // held by pointer so that a Client stays in place while the vector grows.
        for (int i = 0; i <= clients; ++i)
            connections.push_back(std::make_unique<Client>(server.port()));
        std::vector<std::thread> threads;
        const auto started = Clock::now();
        // The index is captured by value, since the loop changes it while the threads are
        // starting. The rest is captured by reference and outlives the threads, which are joined
        // below.
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] { play(*connections[static_cast<std::size_t>(i)], players[i], i, until); });
        std::vector<Limit> limits;
        // Acts as the same player as client 0, so these large requests and an ordinary session
        // work on one player's data at the same time.
        threads.emplace_back([&] { limits = atTheLimits(*connections.back(), players[0], friends, until); });
        // Nothing below may move above these joins: the times, failures and limits are written by
        // the threads without a lock.
        for (std::thread& t : threads)
            t.join();
        // Runs until the last thread has ended, so it can exceed the seconds asked for; the rate
        // is worked out from this real time.
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

        std::vector<double> all;
        int failures = 0;
        // Stops before the last connection. The requests at the limits are reported apart and
        // would otherwise distort the percentiles and the failure count.
        for (int i = 0; i < clients; ++i) {
            auto& times = connections[static_cast<std::size_t>(i)]->times();
            all.insert(all.end(), times.begin(), times.end());
            failures += connections[static_cast<std::size_t>(i)]->failures();
        }
        // Needed by percentile, and by max_ms, which takes the last value as the longest.
        std::sort(all.begin(), all.end());
        double limitMax = 0;
        for (const Limit& l : limits) {
            std::printf("  at the limit: %-30s %7.1f ms\n", l.what.c_str(), l.ms);
            limitMax = std::max(limitMax, l.ms);
        }
        state.counters["clients"] = clients;
        state.counters["seconds"] = elapsed;
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["per_second"] = static_cast<double>(all.size()) / elapsed;
        state.counters["p50_ms"] = percentile(all, 0.50);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["max_ms"] = all.empty() ? 0 : all.back();
        state.counters["limits_max_ms"] = limitMax;
        state.counters["failures"] = failures;
    }
    // The server has to stop before its data folder is deleted beneath it.
    server.stop();
    std::filesystem::remove_all(dir);
}
// Clients, seconds.
BENCHMARK(BM_ServerLoad)->Args({20, 10})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
