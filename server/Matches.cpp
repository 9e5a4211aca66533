// Two-player matches: starting one, playing turns in order, and what the score screen asks.

#include "server/Matches.h"
#include "server/Json.h"
#include "server/Replies.h"
#include "server/Routes.h"
#include "server/Turns.h"

namespace gameserver {

namespace {
constexpr std::size_t kMaxClientIdBytes = 256;

// The first of the three members present in the body decides; if its value finds nobody, the
// others are not tried and the caller gets none.
std::optional<User> invitedPlayer(Context& ctx, const Json::Value& body) {
    if (body.isMember("invitedId")) return loadUser(ctx.db, json::text(body, "invitedId"));
    if (body.isMember("invitedFacebookId")) return userByFacebookId(ctx.db, json::text(body, "invitedFacebookId"));
    if (body.isMember("invitedGameCenterId")) {
        const auto row =
            ctx.db.one("SELECT id FROM users WHERE gamecenter_id = ?", {json::text(body, "invitedGameCenterId")});
        if (row) return loadUser(ctx.db, row->text(0));
    }
    return std::nullopt;
}

// Counts just the random matches this player started; those where the player was invited are left
// out.
int activeRandomGames(Context& ctx, const std::string& userId) {
    const auto row =
        ctx.db.one("SELECT COUNT(*) FROM games WHERE initiator = ? AND is_random = 1 AND single = 0 AND status = ?",
                   {userId, std::string(status::kInProgress)});
    return row ? static_cast<int>(row->integer(0)) : 0;
}

// Plays the first turn of a new match. A repeat of a start that already succeeded is answered from
// the stored reply, so a client that lost the reply does not open a second match.
Json::Value startGame(Context& ctx, const Json::Value& body) {
    auto initiator = loadUser(ctx.db, json::text(body, "initiaterId"));
    if (!initiator) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string clientGameId = json::text(body, "clientGameId");
    if (clientGameId.size() > kMaxClientIdBytes)
        return json::error(code::kMalformed, "The client's match id is too long");
    // The initiator's id keeps equal match ids of two clients apart. With an empty clientGameId
    // the key is neither looked up nor stored, so each such request starts a match of its own.
    const std::string key = "start:" + initiator->id + ":" + clientGameId;
    if (!clientGameId.empty())
        if (const auto stored = storedReply(ctx.db, key)) return replayed(ctx, *stored);
    auto invited = invitedPlayer(ctx, body);
    if (!invited) return json::error(code::kNoSuchPlayer, "The opponent does not exist");
    if (invited->id == initiator->id) return json::error(code::kNotAllowed, "A match needs two players");
    auto upload = readUpload(body, initiator->id, "score");
    if (auto* refused = std::get_if<Json::Value>(&upload)) return *refused;
    const TurnUpload& up = std::get<TurnUpload>(upload);
    if (up.newTurnCount != 1) return json::error(code::kOutOfTurn, "A new match starts with turn 1");

    Game game;
    game.id = newGameId(ctx.db);
    game.initiator = initiator->id;
    game.invited = invited->id;
    game.isRandom = json::truth(body, "isRandom");
    game.createdTs = game.modifiedTs = ctx.now;
    game.clientGameId = clientGameId;
    // With a limit of 3 and three random matches running, this fourth one carries
    // moreRandomGamesCoins as its extraCoins.
    if (game.isRandom && activeRandomGames(ctx, initiator->id) >= ctx.config.maxRandomGamesCount)
        game.extraCoins = ctx.config.moreRandomGamesCoins;
    Json::Value reply = applyTurn(ctx, game, *initiator, up, true);
    // A refused turn is not stored, so the same request can be sent again and be judged afresh.
    if (!reply.isMember("errors")) {
        // This is the key doTurn builds, so a request for turn 1 that names this match finds the
        // reply too.
        storeReply(ctx, "turn:" + game.id + ":1", initiator->id, reply);
        if (!clientGameId.empty()) storeReply(ctx, key, initiator->id, reply);
    }
    return reply;
}

// Plays a later turn of a running match. The stored reply is looked up before the status and the
// turn order are judged: a repeat of the turn that ended the match, or of one already counted,
// would otherwise be refused although it had succeeded.
Json::Value doTurn(Context& ctx, const Json::Value& body) {
    auto player = loadUser(ctx.db, json::text(body, "turnUserId"));
    if (!player) return json::error(code::kNoSuchPlayer, "No such player");
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game || game->single) return json::error(code::kNotFound, "No such match");
    if (!game->hasPlayer(player->id)) return json::error(code::kNotAllowed, "Not a player of this match");
    const auto& turnCount = body["turnCount"];
    if (!turnCount.isInt()) return json::error(code::kMalformed, "turnCount must be a whole number");
    const std::string key = "turn:" + game->id + ":" + std::to_string(turnCount.asInt());
    if (const auto stored = storedReply(ctx.db, key)) {
        // The key has no player in it, so the stored userId tells a repeat from the other player's
        // attempt at the same turn.
        if (stored->userId == player->id) return replayed(ctx, *stored);
        return json::error(code::kOutOfTurn, "This turn was played by the other player");
    }
    if (game->status == status::kResigned) return json::error(code::kOpponentResigned, "The match was resigned");
    if (!game->inProgress()) return json::error(code::kOutOfTurn, "The match is over");
    // After 3 turns the request must say 4, while playerOfTurn is given the 3 turns already
    // played.
    if (turnCount.asInt() != game->turnCount + 1 || playerOfTurn(*game, game->turnCount) != player->id)
        return json::error(code::kOutOfTurn, "Not this player's turn");
    auto upload = readUpload(body, player->id, "score");
    if (auto* refused = std::get_if<Json::Value>(&upload)) return *refused;
    // Playing a turn counts as accepting the invitation. It is set before applyTurn, which so gets
    // the match as accepted.
    if (player->id == game->invited && game->requestStatus == request::kPending)
        game->requestStatus = request::kAccepted;
    Json::Value reply = applyTurn(ctx, *game, *player, std::get<TurnUpload>(upload), !player->isBot);
    if (!reply.isMember("errors")) storeReply(ctx, key, player->id, reply);
    return reply;
}

Json::Value onGamePlay(Context& ctx, const Json::Value& body) {
    // The mere presence of gameId chooses: an empty one still goes to doTurn, not to a new match.
    return body.isMember("gameId") ? doTurn(ctx, body) : startGame(ctx, body);
}

/// The match when the named player takes part in it; else the error reply.
std::variant<Game, Json::Value> playersGame(Context& ctx, const Json::Value& body, const char* userKey) {
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game) return json::error(code::kNotFound, "No such match");
    // Single-player games pass as well; a handler meant for two players tests single itself, as
    // onNudge does.
    if (!game->hasPlayer(json::text(body, userKey)))
        return json::error(code::kNotAllowed, "Not a player of this match");
    return *game;
}

Json::Value onGameData(Context& ctx, const Json::Value& body) {
    auto found = playersGame(ctx, body, "gameuserId");
    if (auto* refused = std::get_if<Json::Value>(&found)) return *refused;
    return gameData(ctx, std::get<Game>(found));
}

Json::Value onGameStatus(Context& ctx, const Json::Value& body) {
    const auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game) return json::error(code::kNotFound, "No such match");
    Json::Value reply{Json::objectValue};
    reply["gameData"] = game->status;
    return reply;
}

Json::Value onResign(Context& ctx, const Json::Value& body) {
    auto found = playersGame(ctx, body, "gameuserId");
    if (auto* refused = std::get_if<Json::Value>(&found)) return *refused;
    Game& game = std::get<Game>(found);
    const std::string userId = json::text(body, "gameuserId");
    // A repeat by the player who resigned gets the match data again and writes nothing; the other
    // player's attempt falls through to the error below.
    if (game.status == status::kResigned && game.resignedBy == userId) return gameData(ctx, game);
    if (!game.inProgress()) return json::error(code::kOutOfTurn, "The match is over");
    game.status = status::kResigned;
    game.resignedBy = userId;
    game.modifiedTs = ctx.now;
    saveGame(ctx.db, game);
    return gameData(ctx, game);
}

// Records the answer to a match request. Only the first answer changes anything: accepting leaves
// the match running, rejecting ends it.
Json::Value onRequestStatus(Context& ctx, const Json::Value& body) {
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game || game->single) return json::error(code::kNotFound, "No such match");
    const std::string answer = json::text(body, "gameRequestStatus");
    if (answer != request::kAccepted && answer != request::kRejected)
        return json::error(code::kMalformed, "Unknown answer");
    if (game->requestStatus != request::kPending) {
        // Answered before, by a request whose reply was lost: the answer that stands, which the player's game then
        // shows, whichever button was pressed this time.
        Json::Value standing{Json::objectValue};
        standing["gameRequestStatus"] = game->requestStatus;
        return standing;
    }
    // A request can still be pending when the match has ended, for instance when the initiator
    // resigned before it was answered.
    if (!game->inProgress()) return json::error(code::kOpponentResigned, "The match is over");
    game->requestStatus = answer;
    // A rejection is stored as a resignation by the invited player, so a later turn from the
    // initiator is refused with kOpponentResigned.
    if (answer == request::kRejected) {
        game->status = status::kResigned;
        game->resignedBy = game->invited;
    }
    game->modifiedTs = ctx.now;
    saveGame(ctx.db, *game);
    Json::Value reply{Json::objectValue};
    reply["gameRequestStatus"] = answer;
    return reply;
}
}  // namespace

// Writes each line to messages whatever save says, and records the flag with it. The recipient of
// the notification comes from opponentOf, so senderId must be a player of the match; the handlers
// here check that through playersGame first.
void postMessage(Context& ctx, const Game& game, const std::string& senderId, int kind, const std::string& text,
                 bool save) {
    ctx.db.exec("INSERT INTO messages (game_id, sender, kind, text, ts, saved) VALUES (?, ?, ?, ?, ?, ?)",
                {game.id, senderId, std::int64_t{kind}, text, ctx.now, std::int64_t{save ? 1 : 0}});
    if (!save || kind != 0) return;
    Json::Value m{Json::objectValue};
    m["t"] = std::to_string(kind);
    m["m"] = text;
    m["s"] = senderId;
    m["ts"] = ctx.nowSeconds();
    ctx.db.exec("INSERT INTO notifications (user_id, game_id, payload) VALUES (?, ?, ?)",
                {game.opponentOf(senderId), game.id, json::write(m)});
}

namespace {
constexpr std::size_t kMaxMessageBytes = 1000;

Json::Value onMessage(Context& ctx, const Json::Value& body) {
    auto found = playersGame(ctx, body, "senderId");
    if (auto* refused = std::get_if<Json::Value>(&found)) return *refused;
    const std::string text = json::text(body, "message");
    // The size is in bytes, so 250 characters of four bytes each fill the limit.
    if (text.empty() || text.size() > kMaxMessageBytes)
        return json::error(code::kMalformed, "A message has 1 to 1000 bytes");
    postMessage(ctx, std::get<Game>(found), json::text(body, "senderId"), 0, text, json::truth(body, "doSave"));
    Json::Value reply{Json::objectValue};
    reply["success"] = true;
    return reply;
}

Json::Value onNudge(Context& ctx, const Json::Value& body) {
    auto found = playersGame(ctx, body, "senderId");
    if (auto* refused = std::get_if<Json::Value>(&found)) return *refused;
    const Game& game = std::get<Game>(found);
    const std::string sender = json::text(body, "senderId");
    // Just the waiting player may nudge: when playerOfTurn names the sender, the move is the
    // sender's own.
    if (!game.inProgress() || game.single || playerOfTurn(game, game.turnCount) == sender)
        return json::error(code::kOutOfTurn, "Nothing to nudge about");
    postMessage(ctx, game, sender, 1, "nudge", json::truth(body, "doSave"));
    Json::Value reply{Json::objectValue};
    reply["success"] = true;
    return reply;
}

// Tells whether one more match with a friend is allowed. A reply of false is an ordinary answer,
// not an error.
Json::Value onCheckFriendGames(Context& ctx, const Json::Value& body) {
    const auto me = loadUser(ctx.db, json::text(body, "initiaterId"));
    if (!me) return json::error(code::kNoSuchPlayer, "No such player");
    const auto friendUser = userByFacebookId(ctx.db, json::text(body, "invitedFacebookId"));
    Json::Value reply{Json::objectValue};
    if (!friendUser) {
        reply["success"] = true;  // the friend has no account yet: the match will invite them
        return reply;
    }
    // In SQLite a bare ? takes the next number, here 1, which is why the players are ?2 and ?3.
    // Matches count whichever of the two started them.
    const auto row = ctx.db.one(
        "SELECT COUNT(*) FROM games WHERE single = 0 AND status = ? AND ((initiator = ?2 AND invited = ?3) OR "
        "(initiator = ?3 AND invited = ?2))",
        {std::string(status::kInProgress), me->id, friendUser->id});
    reply["success"] = (row ? row->integer(0) : 0) < ctx.config.maxFBGamesCount;
    return reply;
}
}  // namespace

// Two paths share onGamePlay and so obey the same turn rules. The last argument is true for the
// handlers that store a turn, a resignation, an answer or a message, and false for the three that
// report.
void registerMatches(Routes& routes) {
    routes.add("/gameplay", onGamePlay, true);
    routes.add("/botGamePlay", onGamePlay, true);
    routes.add("/gamedata", onGameData, false);
    routes.add("/gamestatus", onGameStatus, false);
    routes.add("/gameresign", onResign, true);
    routes.add("/gamerequeststatusupdate", onRequestStatus, true);
    routes.add("/message", onMessage, true);
    routes.add("/nudge", onNudge, true);
    routes.add("/checkFBGamePlay", onCheckFriendGames, false);
}

}  // namespace gameserver
