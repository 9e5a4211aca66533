// Practice against the computer: one player, rounds uploaded as turn counts 1, 3 and 5.

#include "server/Games.h"
#include "server/Json.h"
#include "server/Replies.h"
#include "server/Routes.h"
#include "server/Turns.h"

namespace gameserver {

namespace {
// The client's id becomes part of a key in the replies table, which this keeps short.
constexpr std::size_t kMaxClientIdBytes = 256;

// The turn count that must follow the given one: 0 gives 1, 1 gives 3, 3 gives 5. Above 2 the
// answer stays 5, so the end of a match has to be caught by inProgress() before this is asked.
int nextPracticeCount(int turnCount) { return turnCount <= 0 ? 1 : (turnCount <= 2 ? 3 : 5); }

// Takes one uploaded round. With a gameId it continues that match; without one it starts a new
// match. Both paths leave a game and a key behind for the shared end, where the turn is applied
// and its reply stored.
Json::Value onPracticeTurn(Context& ctx, const Json::Value& body) {
    auto player = loadUser(ctx.db, json::text(body, "turnUserId"));
    if (!player) return json::error(code::kNoSuchPlayer, "No such player");
    auto upload = readUpload(body, player->id, "score");
    // The upload is either a refusal, ready to be sent as it is, or the turn that was read.
    if (auto* refused = std::get_if<Json::Value>(&upload)) return *refused;
    const TurnUpload& up = std::get<TurnUpload>(upload);

    Game game;
    std::string key, startKey;
    if (body.isMember("gameId")) {
        auto found = loadGame(ctx.db, json::text(body, "gameId"));
        if (!found || !found->single) return json::error(code::kNotFound, "No such practice match");
        if (found->initiator != player->id) return json::error(code::kNotAllowed, "Not this player's practice");
        game = *found;
        // One key for each round of a match, such as "single:<id>:3". It is looked up before the
        // state and order checks, because a round that was already applied has moved the match on
        // and its resend would fail them.
        key = "single:" + game.id + ":" + std::to_string(up.newTurnCount);
        if (const auto stored = storedReply(ctx.db, key)) return replayed(ctx, *stored);
        if (!game.inProgress()) return json::error(code::kOutOfTurn, "The practice match is over");
        if (up.newTurnCount != nextPracticeCount(game.turnCount))
            return json::error(code::kOutOfTurn, "Practice rounds come in order");
    } else {
        // A first turn sent again under the device's id for the match (its reply was lost) makes no second match.
        const std::string clientGameId = json::text(body, "clientGameId");
        if (clientGameId.size() > kMaxClientIdBytes)
            return json::error(code::kMalformed, "The client's match id is too long");
        if (!clientGameId.empty()) {
            // Holds the player's id as well, so the same client id from two players starts two
            // matches. It stays empty when the client sends none, and then no start is remembered.
            startKey = "single-start:" + player->id + ":" + clientGameId;
            if (const auto stored = storedReply(ctx.db, startKey)) return replayed(ctx, *stored);
        }
        if (up.newTurnCount != 1) return json::error(code::kOutOfTurn, "A practice match starts with turn 1");
        game.id = newGameId(ctx.db);
        game.single = true;
        game.initiator = player->id;
        // There is no opponent who would have to accept.
        game.requestStatus = request::kAccepted;
        game.createdTs = ctx.now;
        game.clientGameId = clientGameId;
        // The match id has just been made, so nothing can be stored under this key yet and no
        // lookup is needed.
        key = "single:" + game.id + ":1";
    }
    Json::Value reply = applyTurn(ctx, game, *player, up, true);
    // A refusal is not stored, so the same round can be sent again and judged anew. A first turn
    // is stored under two keys: by match id, and by the client's id for a resend that does not
    // know the match id yet.
    if (!reply.isMember("errors")) {
        storeReply(ctx, key, player->id, reply);
        if (!startKey.empty()) storeReply(ctx, startKey, player->id, reply);
    }
    return reply;
}

// Ends the player's own practice match.
Json::Value onPracticeResign(Context& ctx, const Json::Value& body) {
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    const std::string userId = json::text(body, "gameuserId");
    if (!game || !game->single) return json::error(code::kNotFound, "No such practice match");
    if (game->initiator != userId) return json::error(code::kNotAllowed, "Not this player's practice");
    // A match that is already over keeps its status and its time. The reply then tells how it
    // ended, so a second resignation is answered without changing anything.
    if (game->inProgress()) {
        game->status = status::kResigned;
        game->resignedBy = userId;
        game->modifiedTs = ctx.now;
        saveGame(ctx.db, *game);
    }
    Json::Value reply{Json::objectValue};
    reply["gameId"] = game->id;
    reply["status"] = game->status;
    return reply;
}
}  // namespace

void registerPractice(Routes& routes) {
    routes.add("/singlePlayerGameplay", onPracticeTurn, true);
    routes.add("/singlePlayerGameResign", onPracticeResign, true);
}

}  // namespace gameserver
