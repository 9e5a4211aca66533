#pragma once
// A real HTTP server on a loopback port for the game's tests: it records every request, and answers each with what
// the test's responder says, or else with the reply set for its path, or else 404.

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

struct Answer {
    int status = 200;
    std::string body;
};

struct SeenRequest {
    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // path and query as sent, before any decoding
    std::string body;
};

class LoopbackServer {
public:
    using Responder = std::function<Answer(const httplib::Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    /// Answers every request from now on; an empty responder goes back to the replies by path.
    void respond(Responder responder);
    /// The answer to every request for `path` while no responder is set.
    void reply(const std::string& path, std::string body, int status = 200);

    std::vector<SeenRequest> seen() const;
    /// The requests seen so far, forgotten.
    std::vector<SeenRequest> take();
    std::vector<std::string> paths() const;
    std::vector<std::string> targets() const;
    std::vector<std::string> bodies() const;

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    Responder m_responder;
    std::map<std::string, Answer> m_replies;
    std::vector<SeenRequest> m_seen;
};

}  // namespace test_support
