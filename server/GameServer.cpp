#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "server/Context.h"
#include "server/Json.h"
#include "server/Service.h"

namespace gameserver {

namespace {
constexpr std::size_t kServingThreads = 64;
constexpr time_t kKeptIdleSeconds = 2;
constexpr std::size_t kRequestsAConnection = 10000;
constexpr int kPendingConnections = 128;

void logLine(const std::string& text) { std::fprintf(stderr, "dexamora-server: %s\n", text.c_str()); }

std::string outcome(const Json::Value& reply) {
    if (!reply.isMember("errors")) return "ok";
    const Json::Value& first = reply["errors"][0];
    return "error " + (first.isArray() && first[0].isInt() ? std::to_string(first[0].asInt()) : std::string("?"));
}

void sendJson(httplib::Response& res, const Json::Value& reply) {
    res.status = 200;
    res.set_content(json::write(reply), "application/json");
}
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
        logLine("no data folder given");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(m_options.dataDir, ec);
    std::string error;
    if (!m_service->open(&error)) {
        logLine("cannot open the data in " + m_options.dataDir + ": " + error);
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
    // A body may be read up to the limit; the request is then refused with the protocol's error reply.
    m_http->set_payload_max_length(m_options.maxBodyBytes * 4);
    m_http->Post(R"(/[A-Za-z]+)",
                 [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                     std::string body;
                     bool tooLarge = false;
                     const auto receive = [&](const char* data, std::size_t length) {
                         if (body.size() + length > m_options.maxBodyBytes) {
                             tooLarge = true;
                             return false;
                         }
                         body.append(data, length);
                         return true;
                     };
                     // A form body is read through (its parts counted against the limit) and refused: the
                     // protocol's bodies are JSON objects.
                     const bool form = req.is_multipart_form_data();
                     if (form)
                         reader([](const httplib::MultipartFormData&) { return true; }, receive);
                     else
                         reader(receive);
                     const Json::Value reply = tooLarge ? json::error(code::kMalformed, "The body is too large")
                                               : form   ? json::error(code::kMalformed, "The body is not a JSON object")
                                                        : m_service->post(req.path, body);
                     if (m_options.logRequests) logLine("POST " + req.path + " " + outcome(reply));
                     if (tooLarge) res.set_header("Connection", "close");
                     sendJson(res, reply);
                 });
    // A handler that throws answers the protocol's way too, and no exception's text reaches the reply.
    m_http->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        if (m_options.logRequests) logLine(req.method + " " + req.path + " failed");
        res.headers.clear();
        sendJson(res, json::error(code::kInternal, "The server could not answer this; try again"));
    });
    // Whatever httplib refuses by itself (a huge body, an unknown path) still answers the protocol's way.
    m_http->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "POST") return;
        sendJson(res, json::error(res.status == 413 ? code::kMalformed : code::kNotFound, "Refused request"));
    });
    m_http->Get("/lb/fetch", [this](const httplib::Request& req, httplib::Response& res) {
        const Json::Value reply = m_service->leaderboard(req.get_param_value("catId"));
        if (m_options.logRequests) logLine("GET /lb/fetch " + outcome(reply));
        sendJson(res, reply);
    });
    m_http->Get(R"(/resource/get/bykey/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const auto bytes = m_service->resource(req.matches[1]);
        if (m_options.logRequests) logLine(std::string("GET resource ") + (bytes ? "ok" : "missing"));
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "application/octet-stream");
    });
    // The local social network's friends of an account, which the desktop's social network lists: everyone on this
    // server who has signed in with it.
    m_http->Get("/social/friends", [this](const httplib::Request& req, httplib::Response& res) {
        const Json::Value reply = m_service->socialFriends(req.get_param_value("of"));
        if (m_options.logRequests) logLine("GET /social/friends " + outcome(reply));
        sendJson(res, reply);
    });
    // The local social network's account pictures, which the game shows for players signed in with it.
    m_http->Get(R"(/social/([^/]+)/picture)", [this](const httplib::Request& req, httplib::Response& res) {
        const auto bytes = m_service->socialPicture(req.matches[1]);
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "image/png");
    });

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
        logLine("cannot listen on " + m_options.host + ":" + std::to_string(m_options.port));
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
