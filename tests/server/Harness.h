#pragma once
// A real server on the loopback and a client that signs as the game does, over a fresh data folder.

#include <httplib.h>
#include <json/json.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "server/GameServer.h"

namespace gameserver::testing {

inline const std::string kConstant = "test-constant-0123456789abcdef0123456789abcdef0123456789abcdef0123";
inline const std::string kSalt = "test_salt";

/// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Writes a small content folder: one poke store, one avatar store, two coin packs, news and more games.
void writeContent(const std::filesystem::path& folder);

/// The game's signing rule, written out from the protocol: names in byte order, each followed by its value.
std::string sign(Json::Value& body, const std::string& constant = kConstant);

class Harness {
public:
    Harness();
    explicit Harness(const std::filesystem::path& dataDir);
    ~Harness();

    /// Signs and posts; the reply object (or null when the transfer failed).
    Json::Value post(const std::string& path, Json::Value body);
    /// Posts bytes as they are.
    Json::Value postRaw(const std::string& path, const std::string& bytes);
    /// The last signed body, to send the same bytes again.
    const std::string& lastBody() const { return m_lastBody; }
    httplib::Client& http() { return *m_client; }

    /// Registers a player by e-mail; its id.
    std::string registerPlayer(const std::string& email);
    Json::Value sync(const std::string& userId);
    std::int64_t coins(const std::string& userId);

    GameServer& server() { return *m_server; }
    std::atomic<double> now{1800000000};  // the server's clock, moved by the tests
    int ts = 1800000000;                  // the "__ts" the next request carries

private:
    void start(const std::filesystem::path& dataDir);
    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<httplib::Client> m_client;
    std::string m_lastBody;
};

/// {"S":N}: the score text of an upload.
std::string scoreText(int subCategory, int score);
/// A turn upload body of the game's shape, with card pair records and the given power-ups.
Json::Value turnBody(const std::string& userId, const std::string& gameId, int turnCount, int score,
                     const Json::Value& powerUps = Json::Value{});

}  // namespace gameserver::testing
