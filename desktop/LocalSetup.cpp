/*
 * Turns the launch options and the environment into the folders, language and server address the
 * game runs with. prepare fills in the empty options first, because the later steps build their
 * paths from them, and then either takes the given server address or starts a server inside the
 * program. That server belongs to the LocalSetup and is stopped when it is destroyed.
 */
#include "LocalSetup.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/FileUtils.h"
#include "server/GameServer.h"
#include "server/Settings.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// The order of the candidates is their priority. A path that cannot be checked counts as absent
// and does not throw; if none exists the result is empty, which prepare tests for.
std::string firstExisting(std::initializer_list<fs::path> candidates) {
    for (const auto& p : candidates) {
        std::error_code ec;
        if (fs::exists(p, ec)) return fs::weakly_canonical(p, ec).string();
    }
    return {};
}

// A variable that is set but empty counts as not set, or the folder would become relative to the
// working directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "dexamora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "dexamora").string();
    return (fs::current_path() / "dexamora-data").string();
}

std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Takes the first two letters, so de_DE.UTF-8 gives de. C and POSIX name no language, and
        // the next variable is tried.
        if (value && std::string_view(value).size() >= 2 && std::string_view(value) != "C" &&
            std::string_view(value) != "POSIX")
            return std::string(value, 2);
    }
    return "en";
}

}  // namespace

std::string programFolder() {
    std::error_code ec;
    // The link leads to the running program whatever the working directory is; if it cannot be
    // read, the working directory is used instead.
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::current_path().string() : exe.parent_path().string();
}

// The parser keeps references to these fields and fills them when it parses, so options must live
// until then.
void addLaunchOptions(CLI::App& cli, LaunchOptions& options) {
    cli.add_option("--data-dir", options.dataDir, "Folder of the player's data");
    cli.add_option("--server", options.serverUrl,
                   "Game server address (default: the local server, inside the program)");
    cli.add_option("--settings", options.settingsFile, "Settings file");
    cli.add_option("--language", options.language, "Language: en, fr, it, de or ar");
    cli.add_option("--seed", options.seed, "Seed of the random source");
}

std::optional<gameserver::GameServer::Options> localServerOptions(const std::string& dataDir,
                                                                  const std::string& resourceRoot,
                                                                  const std::string& settingsFile, std::string* error) {
    const auto settings = gameserver::readSettings(settingsFile, error);
    if (!settings) return std::nullopt;
    gameserver::GameServer::Options server;
    server.dataDir = (fs::path(dataDir) / "server").string();
    server.contentDir = (fs::path(resourceRoot) / "content").string();
    server.signingConstant = settings->signingConstant;
    server.tokenSalt = settings->tokenSalt;
    server.logRequests = false;
    // Asks the engine's clock at every call, so the server follows the same time as the game.
    server.clock = [] { return eng::clock().wallTime(); };
    return server;
}

LocalSetup::LocalSetup(LaunchOptions options) : m_options(std::move(options)) {}

LocalSetup::~LocalSetup() {
    if (m_server) m_server->stop();
}

// Does something only with a stepped server, for which prepare sets botTickSeconds to 0 and the
// ticks come from here.
void LocalSetup::tickServer() {
    if (m_server && m_options.steppedServer) m_server->tickBots();
}

bool LocalSetup::prepare() {
    const fs::path bin = programFolder();
    if (m_options.dataDir.empty()) m_options.dataDir = defaultDataDir();
    if (m_options.settingsFile.empty())
        m_options.settingsFile = firstExisting({bin / "../../../resources/settings.json", "resources/settings.json"});
    m_resourceRoot = firstExisting({bin / "../res"});
    // The variable is consulted only when there is no res folder next to the program's own.
    if (const char* res = std::getenv("DEXAMORA_RES"); m_resourceRoot.empty() && res) m_resourceRoot = res;
    if (m_resourceRoot.empty()) {
        eng::log("The game's resources are missing: build the project first.");
        return false;
    }
    m_deviceLanguage = m_options.language.empty() ? systemLanguage() : m_options.language;
    if (m_options.seed) eng::random().seed(*m_options.seed);

    auto& files = eng::FileUtils::shared();
    files.setResourceRoot(m_resourceRoot);
    files.setWritablePath((fs::path(m_options.dataDir) / "player").string());

    if (!m_options.serverUrl.empty()) {
        m_serverUrl = m_options.serverUrl;
        // Removes all trailing slashes; the test for empty protects back() when the text is
        // nothing but slashes.
        while (!m_serverUrl.empty() && m_serverUrl.back() == '/')
            m_serverUrl.pop_back();
        // A given address needs no settings file, so a missing one is no error on this path.
        return true;
    }
    std::string error;
    auto server = localServerOptions(m_options.dataDir, m_resourceRoot, m_options.settingsFile, &error);
    if (!server) {
        eng::log("The local game server cannot start: {}", error);
        return false;
    }
    // The same seed as the game's random source, so one option fixes both.
    if (m_options.seed) server->seed = *m_options.seed;
    if (m_options.steppedServer) server->botTickSeconds = 0;
    m_server = std::make_unique<gameserver::GameServer>(std::move(*server));
    if (!m_server->start()) {
        eng::log("The local game server cannot start.");
        // Leaves no server behind that failed to start, so tickServer and the destructor pass it
        // over.
        m_server.reset();
        return false;
    }
    m_serverUrl = m_server->baseUrl();
    eng::log("Local game server at {}", m_serverUrl);
    return true;
}

}  // namespace desktop
