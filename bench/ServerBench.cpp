// The local server's sync for a player with 200 matches: the main menu waits for it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "server/Crypto.h"
#include "server/GameServer.h"
#include "server/Service.h"
#include "tests/support/CardPairTurn.h"

namespace {

// Used both to sign the bodies and as the server's own option below; if the two differed, the
// signature sent would not be made with the server's constant.
constexpr const char* kConstant = "bench-signing-constant";

// The signature is made from the body as it stands at that line, so auth must be set last: a field
// added afterwards would not be part of the signed text.
std::string signedBody(Json::Value body, int ts) {
    body["__ts"] = std::to_string(ts);
    body["appId"] = "android-bench";
    body["buildType"] = "01-DEV";
    body["gameVersion"] = "1.010000";
    body["auth"] = gameserver::crypto::md5Hex(gameserver::crypto::signedText(body, kConstant));
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, body) + "\n";
}

// Steps the caller's ts before signing, so each request of the run carries a higher stamp than the
// one before, the first being 1800000001.
std::string newPlayer(gameserver::Service& service, int& ts, const std::string& email) {
    Json::Value body;
    body["email"] = email;
    body["password"] = "benchmark-password";
    return service.post("/registerwithemail", signedBody(body, ++ts))["id"].asString();
}

/// A first turn of a card pair round, as the game uploads it.
Json::Value firstTurn(const std::string& userId, int score) {
    return test_support::cardPairTurnBody({userId, "", 1, score, 1, {}});
}

void BM_SyncWithTwoHundredMatches(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("dexamora-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "content");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the server starts.
    std::ofstream(dir / "content" / "inapp.json") << R"({"version": 1, "dataList": [{"productId": "coins.bench",
        "reward": "50", "isEnabled": 1, "reuseableType": "01-CONSUMEABLE", "salePercentage": 0}]})";
    gameserver::GameServer::Options options;
    options.dataDir = dir.string();
    options.contentDir = (dir / "content").string();
    options.signingConstant = kConstant;
    options.tokenSalt = "bench-salt";
    options.botTickSeconds = 0;
    options.logRequests = false;
    gameserver::GameServer server(options);
    if (!server.start()) return state.SkipWithError("the server did not start");
    gameserver::Service& service = server.service();
    int ts = 1800000000;
    const std::string ann = newPlayer(service, ts, "ann@example.org");
    std::vector<std::string> rivals;
    for (int i = 0; i < 20; ++i)
        rivals.push_back(newPlayer(service, ts, "rival" + std::to_string(i) + "@example.org"));
    int matches = 0;
    for (int i = 0; i < 200; ++i) {
        // True for i = 0, 5, up to 195: 40 purchases with a reward of 50 each, under transaction
        // ids that never repeat.
        if (i % 5 == 0) {
            Json::Value buy;
            buy["gameuserId"] = ann;
            buy["productId"] = "coins.bench";
            buy["inAppTransId"] = "order-" + std::to_string(i);
            service.post("/updatecoins", signedBody(buy, ++ts));
        }
        Json::Value turn = firstTurn(ann, 100 + i);
        // With 20 rivals each one gets ten matches: rival 0 those of i = 0, 20, 40 and so on.
        turn["invitedId"] = rivals[static_cast<size_t>(i) % rivals.size()];
        if (!service.post("/gameplay", signedBody(turn, ++ts)).isMember("errors")) ++matches;
    }
    // Fewer matches would make the sync smaller and the measured time no longer comparable.
    if (matches != 200) return state.SkipWithError("not every match could be started");
    Json::Value sync;
    sync["gameuserId"] = ann;
    for (auto _ : state) {
        // Signing and writing the request are part of the measured time.
        Json::Value reply = service.post("/serversync", signedBody(sync, ++ts));
        benchmark::DoNotOptimize(reply);
    }
    server.stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SyncWithTwoHundredMatches)->Unit(benchmark::kMillisecond);

}  // namespace
