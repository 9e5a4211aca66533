#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "server/HttpRoutes.h"
#include "server/Service.h"

namespace gameserver {

namespace {
constexpr std::size_t kServingThreads = 64;
constexpr time_t kKeptIdleSeconds = 2;
constexpr std::size_t kRequestsAConnection = 10000;
constexpr int kPendingConnections = 128;

}  // namespace

GameServer::GameServer(Options options) : m_options(std::move(options)) {
    ServiceOptions s;
    s.databasePath = m_options.dataDir + "/server.sqlite";
    s.contentDir = m_options.contentDir;
    s.signingConstant = m_options.signingConstant;
    s.tokenSalt = m_options.tokenSalt;
    s.clock = m_options.clock;
    s.seed = m_options.seed;
    s.config = m_options.config;
    m_service = std::make_unique<Service>(std::move(s));
}

GameServer::~GameServer() { stop(); }

std::string GameServer::baseUrl() const { return "http://" + m_options.host + ":" + std::to_string(m_port); }

bool GameServer::start() {
    if (m_running) return true;
    if (m_options.dataDir.empty()) {
        logServerLine("no data folder given");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(m_options.dataDir, ec);
    std::string error;
    if (!m_service->open(&error)) {
        logServerLine("cannot open the data in " + m_options.dataDir + ": " + error);
        return false;
    }
    m_http = std::make_unique<httplib::Server>();
    // A reply goes out in more than one write: without this, each waits for the client's delayed acknowledgement.
    m_http->set_tcp_nodelay(true);
    // A thread serves one connection while it is kept open, idle ones included: enough threads for every game that
    // keeps one, and an idle one let go soon, so that a request never queues behind another player's pause.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kServingThreads); };
    m_http->set_keep_alive_timeout(kKeptIdleSeconds);
    // A busy connection is kept as long: closing it every few requests makes its game connect again and again, and
    // a connection refused when the queue of new ones is full is only tried again a second later.
    m_http->set_keep_alive_max_count(kRequestsAConnection);
    addProtocolRoutes(*m_http, *m_service, {m_options.maxBodyBytes, m_options.logRequests});

    // The listening socket's queue of new connections holds only a few; games that connect at once (a player's own
    // game opens several) would wait a second each for the next try. It is made longer once the socket listens.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    m_http->set_socket_options([listening](socket_t sock) {
        httplib::default_socket_options(sock);
        *listening = sock;
    });
    m_port = m_options.port > 0 ? (m_http->bind_to_port(m_options.host, m_options.port) ? m_options.port : -1)
                                : m_http->bind_to_any_port(m_options.host);
    if (m_port > 0 && *listening != INVALID_SOCKET) ::listen(*listening, kPendingConnections);
    if (m_port <= 0) {
        logServerLine("cannot listen on " + m_options.host + ":" + std::to_string(m_options.port));
        m_service->close();
        m_port = 0;
        return false;
    }
    m_running = true;
    m_serveThread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_options.botTickSeconds > 0) {
        m_botThread = std::thread([this] {
            const auto tick = std::chrono::duration<double>(m_options.botTickSeconds);
            auto next = std::chrono::steady_clock::now();
            while (m_running) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(tick);
                while (m_running && std::chrono::steady_clock::now() < next)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (m_running) m_service->tickBots(m_options.botDelaySeconds, true);
            }
        });
    }
    return true;
}

void GameServer::tickBots() {
    if (m_running) m_service->tickBots(m_options.botDelaySeconds, true);
}

void GameServer::stop() {
    if (!m_running) return;
    m_running = false;
    if (m_botThread.joinable()) m_botThread.join();
    m_http->stop();
    if (m_serveThread.joinable()) m_serveThread.join();
    m_service->close();
}

}  // namespace gameserver
