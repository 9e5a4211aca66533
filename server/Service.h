#pragma once
// The protocol without the transport: every request goes through one pipeline that checks the body and its
// signature, runs the handler in one transaction, and answers a resent request with the reply it already had.

#include <json/json.h>

#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "server/BotPlayer.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/Routes.h"

namespace gameserver {

struct ServiceOptions {
    std::string databasePath;
    std::string contentDir;
    std::string signingConstant;
    std::string tokenSalt;
    std::function<double()> clock;  // seconds since 1970; the system clock when empty
    unsigned seed = 0;              // 0 picks one at random
    Config config;
};

class Service {
public:
    explicit Service(ServiceOptions options);

    /// Opens the database and makes the computer players; false with a reason when it cannot.
    bool open(std::string* error);
    void close();

    /// A POST request: the reply object, "errors" included when refused. Never throws.
    Json::Value post(const std::string& path, const std::string& body);
    /// "/lb/fetch" with its catId word.
    Json::Value leaderboard(const std::string& categoryWord);
    /// A resource file by key; none when unknown.
    std::optional<std::string> resource(const std::string& key) const;
    /// The local social network's picture of an account.
    std::optional<std::string> socialPicture(const std::string& socialId);
    /// The local social network's friends of an account: the other players here who have signed in with it.
    Json::Value socialFriends(const std::string& socialId);
    /// Lets the computer players take the turns that wait for them and, with `invite`, now and then start one.
    int tickBots(double delaySeconds, bool invite = false);

    BotPlayer& botPlayer() { return m_bots; }
    const ServiceOptions& options() const { return m_options; }

private:
    double now() const;
    template <typename F>
    Json::Value inTransaction(F&& work);

    ServiceOptions m_options;
    Content m_content;
    Routes m_routes;
    BotPlayer m_bots;
    std::mt19937 m_random;
    std::mutex m_mutex;  // one request at a time: SQLite has one writer anyway
    Db m_db;
    bool m_open = false;
};

}  // namespace gameserver
