#pragma once
// The local game server over HTTP: inside the game by default, and on its own as dexamora-server.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/Config.h"

namespace httplib {
class Server;
}

namespace gameserver {

class Service;

class GameServer {
public:
    struct Options {
        std::string dataDir;     // the database lives here
        std::string contentDir;  // catalogues, coin packs, news and resource files
        std::string host = "127.0.0.1";
        int port = 0;                 // 0 picks a free one
        std::string signingConstant;  // shared with the client; never logged
        std::string tokenSalt;        // for reward tokens; never logged
        std::size_t maxBodyBytes = 1u << 20;
        double botDelaySeconds = 8;     // how long a computer player "thinks" before its turn
        double botTickSeconds = 1;      // 0 leaves the computer players idle (tests drive them)
        bool logRequests = true;        // one line per request on standard error, without bodies
        std::function<double()> clock;  // seconds since 1970; the system clock when empty
        unsigned seed = 0;
        Config config;
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Opens the data, binds and serves on a background thread; false when any of it fails (logged).
    bool start();
    int port() const { return m_port; }
    std::string baseUrl() const;
    void stop();

    /// One step of the computer players, for a caller that keeps their clock (botTickSeconds 0).
    void tickBots();

    /// The protocol itself, for tests and for the computer players' clock.
    Service& service() { return *m_service; }

private:
    Options m_options;
    std::unique_ptr<Service> m_service;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_serveThread;
    std::thread m_botThread;
    std::atomic<bool> m_running{false};
    int m_port = 0;
};

}  // namespace gameserver
