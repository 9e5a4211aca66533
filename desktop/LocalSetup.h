#pragma once
// What the desktop program and the driver do before the game's first scene: the folders, the settings, the language,
// the random seed, and the local game server inside the process when no address is given.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/GameServer.h"

namespace CLI {
class App;
}

namespace desktop {

struct LaunchOptions {
    std::string dataDir;       // the player's data; the local server's lies in its "server" folder
    std::string serverUrl;     // empty: the local server, inside the process
    std::string settingsFile;  // empty: resources/settings.json beside the build
    std::string language;      // two-letter code; empty: the system's
    std::optional<uint32_t> seed;
    /// The local server's computer players act only on tickServer(), not on a clock of their own.
    bool steppedServer = false;
};

/// The options that both programs take: --data-dir, --server, --settings, --language, --seed.
void addLaunchOptions(CLI::App& cli, LaunchOptions& options);

class LocalSetup {
public:
    explicit LocalSetup(LaunchOptions options);
    ~LocalSetup();
    LocalSetup(const LocalSetup&) = delete;
    LocalSetup& operator=(const LocalSetup&) = delete;

    /// Prepares everything; false (with the reason logged) when the game cannot start.
    bool prepare();

    const LaunchOptions& options() const { return m_options; }
    /// The game server's base address, without a trailing slash.
    const std::string& serverUrl() const { return m_serverUrl; }
    const std::string& resourceRoot() const { return m_resourceRoot; }
    const std::string& settingsFile() const { return m_options.settingsFile; }
    /// With steppedServer, lets the local server's computer players take a step; nothing otherwise.
    void tickServer();
    /// The two-letter language the device reports.
    const std::string& deviceLanguage() const { return m_deviceLanguage; }

private:
    LaunchOptions m_options;
    std::string m_serverUrl;
    std::string m_resourceRoot;
    std::string m_deviceLanguage;
    std::unique_ptr<gameserver::GameServer> m_server;
};

/// The local game server's options as the game starts it on the player's data folder `dataDir`: its data in the
/// "server" folder there, its content among the resources in `resourceRoot`, its signing values from `settingsFile`,
/// no request log, the engine's clock. None, with the reason in `error`, when the settings cannot be read.
std::optional<gameserver::GameServer::Options> localServerOptions(const std::string& dataDir,
                                                                  const std::string& resourceRoot,
                                                                  const std::string& settingsFile, std::string* error);

/// The folder of the running program.
std::string programFolder();

}  // namespace desktop
