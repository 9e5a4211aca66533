// Requests of match play: turns, game records, resigning, chat and nudges.
#include "net/Server.h"

namespace {

constexpr const char* kGameQuitEvent = "FLURRY_EVENT_GAME_QUIT";

// A bot match and a match between players send the same bodies and differ in the path alone.
// Single-player turns have a path of their own.
const char* turnPath(bool isBot) { return isBot ? "/botGamePlay" : "/gameplay"; }

// Leaves the member out instead of sending it empty, and accepts null data. It suits keys that
// have the same name on both sides; renamed ones, such as "gameID" to "gameId", are copied by
// hand.
void copyTextIfHeld(const eng::Dictionary* data, const char* key, Json::Value& body) {
    if (data && data->contains(key)) body[key] = data->text(key);
}

}  // namespace

void Server::startGame(bool isBot, const eng::Dictionary* data, const std::string& roundJson,
                       const std::string& gameJson, Reply reply) {
    // Stands in for null data so that the reads below need no test. It must outlive the reference
    // on the next line, which may point to it.
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& turn = data ? *data : *empty;
    Json::Value body(Json::objectValue);
    body["initiaterId"] = playerId();
    // At most one opponent id is sent, each under a new name: a player id wins over a Facebook id,
    // and that over a Game Center id. With none held, the body names no opponent.
    if (turn.contains("invitedID"))
        body["invitedId"] = turn.text("invitedID");
    else if (turn.contains("invitedFbid"))
        body["invitedFacebookId"] = turn.text("invitedFbid");
    else if (turn.contains("invitedGCID"))
        body["invitedGameCenterId"] = turn.text("invitedGCID");
    copyTextIfHeld(data, "giftsUsed", body);
    copyTextIfHeld(data, "clientGameId", body);
    body["roundJsonData"] = roundJson;
    // The dictionary calls it "invitedScore", the request "score". doTurn does the same, while
    // doTurnForSinglePlayer reads "score".
    body["score"] = turn.text("invitedScore");
    // Sent as a number because signingPiece skips a boolean member: 1 adds "isRandom1" to the
    // signed text, true would add just "isRandom".
    body["isRandom"] = turn.boolValue("isRandom") ? 1 : 0;
    body["gameJsonData"] = gameJson;
    body["turnCount"] = turn.intValue("turnCount");
    post(turnPath(isBot), std::move(body), std::move(reply), kPlainLog);
}

void Server::doTurn(bool isBot, const eng::Dictionary* data, const std::string& roundJson, const std::string& gameJson,
                    Reply reply) {
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& turn = data ? *data : *empty;
    Json::Value body(Json::objectValue);
    body["turnUserId"] = playerId();
    // A turn belongs to a running game, so the id is set without a test, unlike in
    // doTurnForSinglePlayer.
    body["gameId"] = turn.text("gameID");
    body["roundJsonData"] = roundJson;
    body["score"] = turn.text("invitedScore");
    body["gameJsonData"] = gameJson;
    body["turnCount"] = turn.intValue("turnCount");
    // "clientGameId" is not passed on here, though startGame and doTurnForSinglePlayer send it
    // when held.
    copyTextIfHeld(data, "giftsUsed", body);
    post(turnPath(isBot), std::move(body), std::move(reply), kPlainLog);
}

void Server::doTurnForSinglePlayer(const eng::Dictionary* data, const std::string& gameJson, Reply reply) {
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& turn = data ? *data : *empty;
    Json::Value body(Json::objectValue);
    if (turn.contains("gameID")) body["gameId"] = turn.text("gameID");  // a first turn has no id yet
    body["turnUserId"] = playerId();
    body["score"] = turn.text("score");
    body["gameJsonData"] = gameJson;
    body["turnCount"] = turn.intValue("turnCount");
    copyTextIfHeld(data, "giftsUsed", body);
    // Sent on any turn whose dictionary holds it, so a game without a server id can still be
    // named.
    copyTextIfHeld(data, "clientGameId", body);
    post("/singlePlayerGameplay", std::move(body), std::move(reply), kPlainLog);
}

void Server::getGame(const std::string& gameId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["gameuserId"] = playerId();
    post("/gamedata", std::move(body), std::move(reply), kNoLog);
}

// Asks by game id alone; getGame also sends the player's id.
void Server::getGameStatusWithGameId(const std::string& gameId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    post("/gamestatus", std::move(body), std::move(reply), kPlainLog);
}

void Server::resignGame(const std::string& gameId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["gameuserId"] = playerId();
    post("/gameresign", std::move(body), std::move(reply), kNoLog);
    // The event is logged as soon as the request is queued. It does not wait for the reply, so a
    // resignation that fails on the way is counted too.
    if (m_hooks.logEvent) m_hooks.logEvent(kGameQuitEvent);
}

void Server::resignSinglePlayerGame(const std::string& gameId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["gameuserId"] = playerId();
    post("/singlePlayerGameResign", std::move(body), std::move(reply), kNoLog);
    // The same event name as in resignGame, so the analytics cannot tell the two kinds of game
    // apart.
    if (m_hooks.logEvent) m_hooks.logEvent(kGameQuitEvent);
}

// The answer is sent as one of two fixed texts, and the body does not say which player gave it.
void Server::setGameRequestStatus(const std::string& gameId, bool accepted, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["gameRequestStatus"] = accepted ? "01-ACCEPTED" : "02-REGECTED";  // the server's spelling
    post("/gamerequeststatusupdate", std::move(body), std::move(reply), kPlainLog);
}

void Server::sendChatMessage(const std::string& message, const std::string& gameId, bool doNotify, bool doSave,
                             Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["senderId"] = playerId();
    body["message"] = message;
    // Flags go out as 1 or 0 for the reason given in startGame: a boolean's value would not be
    // signed.
    body["doNotify"] = doNotify ? 1 : 0;
    body["doSave"] = doSave ? 1 : 0;
    post("/message", std::move(body), std::move(reply), kPlainLog);
}

void Server::sendNudge(const std::string& gameId, bool doNotify, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["senderId"] = playerId();
    body["doNotify"] = doNotify ? 1 : 0;
    // A nudge has the shape of a chat message without its text, and saving is fixed to off; the
    // caller decides about the notification alone.
    body["doSave"] = 0;
    post("/nudge", std::move(body), std::move(reply), kPlainLog);
}

// Needs nothing but the player's id, and is sent even when that is empty.
void Server::getUserStats(Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = playerId();
    post("/userStats", std::move(body), std::move(reply), kPlainLog);
}
