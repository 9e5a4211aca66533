/*
 * Runs an HTTP server on a thread of its own and sends every GET and POST through one handler,
 * which records the request and then picks the answer. Tests set answers and read the record from
 * their own thread, so m_mutex guards the responder, the replies and the requests seen. The lists
 * of paths, targets and bodies are built from a copy, without holding the lock.
 */
#include "tests/support/LoopbackServer.h"

#include <chrono>

namespace test_support {

LoopbackServer::LoopbackServer() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        this->handle(request, response);
    };
    m_server.Post(R"(/.*)", handle);
    m_server.Get(R"(/.*)", handle);
    // One request for each connection, so no idle connection is kept open when the server has to
    // stop.
    m_server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known by the time address() can be
    // called.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // Waits until the server runs, so that a test can send at once and stop() in the destructor
    // has a running server to end.
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // This must come before the join, because the thread returns when listening ends.
    m_server.stop();
    m_thread.join();
}

void LoopbackServer::handle(const httplib::Request& request, httplib::Response& response) {
    Responder responder;
    Answer answer{404, ""};
    {
        std::lock_guard lock(m_mutex);
        m_seen.push_back({request.method, request.path, request.target, request.body});
        responder = m_responder;
        if (!responder) {
            const auto found = m_replies.find(request.path);
            if (found != m_replies.end()) answer = found->second;
        }
    }
    if (responder) answer = responder(request);  // outside the lock: a responder may ask what was seen
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

void LoopbackServer::respond(Responder responder) {
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void LoopbackServer::reply(const std::string& path, std::string body, int status) {
    std::lock_guard lock(m_mutex);
    m_replies[path] = {status, std::move(body)};
}

std::vector<SeenRequest> LoopbackServer::seen() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
}

std::vector<SeenRequest> LoopbackServer::take() {
    std::lock_guard lock(m_mutex);
    // Copying and clearing happen under one lock, so a request that arrives meanwhile is kept for
    // the next call.
    return std::exchange(m_seen, {});
}

std::vector<std::string> LoopbackServer::paths() const {
    std::vector<std::string> out;
    for (const auto& request : seen())
        out.push_back(request.path);
    return out;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::vector<std::string> out;
    for (const auto& request : seen())
        out.push_back(request.target);
    return out;
}

std::vector<std::string> LoopbackServer::bodies() const {
    std::vector<std::string> out;
    for (const auto& request : seen())
        out.push_back(request.body);
    return out;
}

}  // namespace test_support
