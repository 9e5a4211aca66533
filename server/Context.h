#pragma once
// What a request handler works with: the open transaction's database, the clock, the rules and the content.

#include <json/json.h>

#include <functional>
#include <map>
#include <random>
#include <string>

#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"

namespace gameserver {

struct Context {
    Db& db;
    const Config& config;
    const Content& content;
    std::string tokenSalt;
    double now = 0;  // seconds since 1970 on the server clock, fixed for the whole request
    std::mt19937& random;
    std::string requestKey{};  // the same for the same signed bytes sent again; empty for the server's own work
    std::map<std::string, Json::Value> profileCache{};      // public profiles read in this request
    std::map<std::string, std::string> profileTextCache{};  // the same as JSON text

    std::int64_t nowSeconds() const { return static_cast<std::int64_t>(now); }
};

/// A request handler: the parsed body in, the reply out ("errors" for a refusal).
using Handler = std::function<Json::Value(Context&, const Json::Value& body)>;

struct Route {
    Handler handler;
    bool changesState = false;  // resending the same signed bytes answers the stored reply
};

/// Error codes of this server. The client acts on 30 to 36, 201, 301 and 500; the rest reach its retry alert.
namespace code {
constexpr int kMalformed = 400;
constexpr int kBadSignature = 401;
constexpr int kNotAllowed = 403;
constexpr int kNotFound = 404;
constexpr int kOutOfTurn = 409;
constexpr int kInternal = 999;
constexpr int kTaken = 30;
constexpr int kWrongPassword = 31;
constexpr int kNoSuchPlayer = 32;
constexpr int kUnknownSocialId = 34;
constexpr int kInvalidEmail = 11;
constexpr int kOpponentResigned = 201;
constexpr int kNotEnoughCoins = 301;
constexpr int kTokenRejected = 800;
}  // namespace code

}  // namespace gameserver
