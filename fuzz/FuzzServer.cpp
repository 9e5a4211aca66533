// Requests to the local game server, as any program on the machine may send them: each line of an input is one
// request, its path, a space and its body, all to one fresh server, so that a sequence can reach the state that a
// later request needs. A body that is a JSON object is signed before it goes in, so that the handlers behind the
// signature check get the input too; "/lb/fetch" takes its category word as the body. The server makes up the ids
// of players and matches, so a body names them by the order they were handed out: "@P1" is the first player id a
// reply gave, "@G2" the second match id.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/Crypto.h"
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
    HandedOut ids;
    std::string_view rest{reinterpret_cast<const char*>(data), size};
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const size_t space = line.find(' ');
        const std::string path(line.substr(0, space));
        const std::string body = ids.named(std::string(space == std::string_view::npos ? "" : line.substr(space + 1)));
        if (path == "/lb/fetch")
            service.leaderboard(body);
        else
            ids.note(service.post(path, signedBody(body)));
    }
    service.tickBots(0, true);
    return 0;
}
