// dexamora-server: the local game server on its own, so that two people can play each other.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "server/GameServer.h"
#include "server/Settings.h"

namespace {
// The signal handler does nothing but set this flag, since little else may be done inside one; the
// loop in main sees it and does the shutdown.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// When no candidate exists the first one is returned all the same, so a result is no proof that
// the path is there.
std::string firstExisting(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& p : candidates) {
        // With an error_code, exists does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return candidates.empty() ? std::string{} : candidates.front().string();
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Dexamora local game server"};
    std::string dataDir;
    int port = 0;
    std::string host = "127.0.0.1";
    std::string settingsPath;
    std::string contentDir;
    double botDelay = 8;
    app.add_option("--data-dir", dataDir, "Folder of the server's database")->required();
    app.add_option("--port", port, "Port to listen on; 0 picks a free one")->required();
    app.add_option("--host", host, "Address to listen on");
    app.add_option("--settings", settingsPath, "The game's settings.json");
    app.add_option("--content", contentDir, "Folder of catalogues, coin packs, news and resources");
    app.add_option("--bot-delay", botDelay, "Seconds a computer player waits before its turn");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    // Linux links this path to the running binary, so the defaults are sought beside the
    // executable first and in the working directory last. If the link cannot be resolved, exe is
    // empty and all the candidates are relative to the working directory.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    if (settingsPath.empty())
        settingsPath = firstExisting({exe / "../../../resources/settings.json", exe / "../../resources/settings.json",
                                      "resources/settings.json"});
    if (contentDir.empty()) contentDir = firstExisting({exe / "../res/content", "res/content"});

    std::string error;
    const auto settings = gameserver::readSettings(settingsPath, &error);
    if (!settings) {
        std::fprintf(stderr, "dexamora-server: %s\n", error.c_str());
        return 1;
    }
    gameserver::GameServer::Options options;
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    options.host = host;
    options.port = port;
    options.signingConstant = settings->signingConstant;
    options.tokenSalt = settings->tokenSalt;
    options.botDelaySeconds = botDelay;
    gameserver::GameServer server{options};
    if (!server.start()) return 1;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("dexamora-server listening on %s\n", server.baseUrl().c_str());
    // Output to a pipe is buffered in blocks; without the flush, a process waiting for this line
    // would not get it while the loop below runs.
    std::fflush(stdout);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
