// Requests to the local game server, as any program on the machine may send them, read by the server's own HTTP
// routes from the bytes of a connection: each line of an input is one request, its path, a space and its body, all
// to one fresh server, so that a sequence can reach the state that a later request needs. Lines that follow it and
// start with a tab are further header lines of that request; one that names the length or the transfer encoding
// replaces the length the request would carry, so that lying lengths, chunks and forms are read too. A body that is
// a JSON object is signed before it goes in, so that the handlers behind the signature check get the input too;
// "/lb/fetch" takes its category word as the body, and the other GET paths a query. The server makes up the ids of
// players and matches, so a body names them by the order they were handed out: "@P1" is the first player id a reply
// gave, "@G2" the second match id.
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/Crypto.h"
#include "server/HttpRoutes.h"
#include "server/Json.h"
#include "server/Service.h"

namespace {
constexpr const char* kSigningConstant = "c";

struct HandedOut {
    std::vector<std::string> players;
    std::vector<std::string> matches;

    void note(const Json::Value& reply) {
        if (!reply.isObject()) return;
        if (reply["id"].isString()) players.push_back(reply["id"].asString());
        if (reply["gameId"].isString()) matches.push_back(reply["gameId"].asString());
    }

    std::string named(std::string body) const {
        for (size_t at = body.find('@'); at != std::string::npos && at + 2 < body.size(); at = body.find('@', at + 1)) {
            const std::vector<std::string>& ids = body[at + 1] == 'P' ? players : matches;
            const size_t index = static_cast<size_t>(body[at + 2] - '1');
            if ((body[at + 1] != 'P' && body[at + 1] != 'G') || index >= ids.size()) continue;
            body.replace(at, 3, ids[index]);
        }
        return body;
    }
};

std::string signedBody(const std::string& body) {
    auto request = gameserver::json::parse(body);
    if (!request || !request->isObject()) return body;
    (*request)["auth"] = gameserver::crypto::md5Hex(gameserver::crypto::signedText(*request, kSigningConstant));
    return gameserver::json::write(*request);
}

/// One connection's bytes: the request is read from `in`, the reply written to `out`.
class Connection : public httplib::Stream {
public:
    Connection(std::string_view in, std::string& out) : m_in(in), m_out(out) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, m_in.size());
        m_in.copy(ptr, n);
        m_in.remove_prefix(n);
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        m_out.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 50000;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 8080;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view m_in;
    std::string& m_out;
};

/// The server's routes without a socket: each request is read from its own connection.
class Routes : public httplib::Server {
public:
    explicit Routes(gameserver::Service& service) {
        gameserver::addProtocolRoutes(*this, service, {.maxBodyBytes = 64u << 10, .logRequests = false});
    }
    /// The body of the reply to the request in `bytes`; empty when there was none.
    std::string answer(std::string_view bytes) {
        std::string reply;
        Connection connection(bytes, reply);
        bool closed = false;
        process_request(connection, true, closed, [](httplib::Request&) {});
        const size_t head = reply.find("\r\n\r\n");
        return head == std::string::npos ? std::string{} : reply.substr(head + 4);
    }
};

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

/// The bytes of the request as a game would send them, with the input's own header lines after the usual ones.
std::string request(const std::string& path, const std::string& body, const std::vector<std::string_view>& headers) {
    if (path == "/lb/fetch" || startsWith(path, "/resource/") || startsWith(path, "/social/")) {
        const std::string query = path == "/lb/fetch" ? "catId=" + percentEncoded(body) : body;
        std::string text = "GET " + path + (query.empty() ? "" : "?" + query) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const std::string_view header : headers)
            text.append(header).append("\r\n");
        return text + "\r\n";
    }
    const std::string signedText = signedBody(body);
    bool lengthGiven = false;
    for (const std::string_view header : headers) {
        std::string name(header.substr(0, header.find(':')));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        lengthGiven = lengthGiven || name == "content-length" || name == "transfer-encoding";
    }
    std::string text = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    if (!lengthGiven) text += "Content-Length: " + std::to_string(signedText.size()) + "\r\n";
    for (const std::string_view header : headers)
        text.append(header).append("\r\n");
    return text + "\r\n" + signedText;
}

std::string_view nextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gameserver::ServiceOptions options;
    options.databasePath = ":memory:";
    options.contentDir = DEXAMORA_CONTENT_DIR;
    options.signingConstant = kSigningConstant;
    options.tokenSalt = "s";
    options.clock = [] { return 1'767'225'600.0; };
    options.seed = 7;  // a fixed sequence, so that a finding repeats
    gameserver::Service service(std::move(options));
    if (!service.open(nullptr)) return 0;
    Routes routes(service);
    HandedOut ids;
    std::string_view rest{reinterpret_cast<const char*>(data), size};
    while (!rest.empty()) {
        const std::string_view line = nextLine(rest);
        std::vector<std::string_view> headers;
        while (!rest.empty() && rest.front() == '\t')
            headers.push_back(nextLine(rest).substr(1));
        const size_t space = line.find(' ');
        const std::string path(line.substr(0, space));
        const std::string body = ids.named(std::string(space == std::string_view::npos ? "" : line.substr(space + 1)));
        if (auto reply = gameserver::json::parse(routes.answer(request(path, body, headers)))) ids.note(*reply);
    }
    service.tickBots(0, true);
    return 0;
}
