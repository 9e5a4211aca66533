#pragma once
// Matches: the stored row and the shapes the client reads (list entries, the game-data reply).

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "server/Context.h"

namespace gameserver {

namespace status {
constexpr const char* kInProgress = "00-INPROGRESS";
constexpr const char* kCompleted = "01-COMPLETED";
constexpr const char* kResigned = "02-RESIGNED";
}  // namespace status

namespace request {
constexpr const char* kPending = "00-PENDING";
constexpr const char* kAccepted = "01-ACCEPTED";
constexpr const char* kRejected = "02-REGECTED";  // spelled as the client sends it
}  // namespace request

struct Game {
    std::string id;
    bool single = false;
    std::string initiator;
    std::string invited;
    std::string turnUser;
    int turnCount = 0;  // turns played: 0 to 6 (practice: 0, 1, 3, 5)
    std::string status = status::kInProgress;
    std::string resignedBy;
    bool isRandom = false;
    std::string requestStatus = request::kPending;
    double createdTs = 0;
    double modifiedTs = 0;
    Json::Value score1{Json::arrayValue};  // the initiator's round scores, by round
    Json::Value score2{Json::arrayValue};
    Json::Value rounds{Json::arrayValue};  // up to three objects: user id -> question records, as uploaded
    Json::Value other{Json::objectValue};  // user id -> {"catPlayed", "powerUpsUsed"}
    Json::Value stash{Json::objectValue};  // user id -> {"stashed", "consumed"}
    std::string clientGameId;
    int extraCoins = 0;
    // As stored, for the lists, which pass them on without reading them (empty when the fields were read).
    std::string score1Text;
    std::string score2Text;
    std::string stashText;
    std::string otherText;

    bool hasPlayer(const std::string& userId) const { return userId == initiator || (!single && userId == invited); }
    const std::string& opponentOf(const std::string& userId) const { return userId == initiator ? invited : initiator; }
    bool inProgress() const { return status == status::kInProgress; }
};

/// Who plays turn t (0 to 5) of a two-player match: the initiator at 0, 3 and 4, the invited player otherwise.
bool initiatorPlaysTurn(int turn);
const std::string& playerOfTurn(const Game& game, int turn);

std::optional<Game> loadGame(Db& db, const std::string& id);
void saveGame(Db& db, const Game& game);
std::string newGameId(Db& db);

/// Active and finished matches of a player, newest first. Without `full` they come as the lists need them:
/// no question records, and the stash and other data as stored texts.
std::vector<Game> gamesOf(Db& db, const std::string& userId, bool single, bool active, int limit, bool full = false);

/// A match as the game lists carry it ("active", "history"), players' public profiles included.
Json::Value listEntry(Context& ctx, const Game& game);
/// The same as JSON text, written straight from a match of `gamesOf`: a sync sends hundreds of them.
std::string listEntryText(Context& ctx, const Game& game);
/// A practice match as "single-active" and "single-history" carry it, as JSON text.
std::string singleEntryText(const Game& game);
/// The "/gamedata" reply: {"gameData": ..., "gameusersInfo": [...]} with rounds and messages.
Json::Value gameData(Context& ctx, const Game& game);

}  // namespace gameserver
