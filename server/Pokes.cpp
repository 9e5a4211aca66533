// Pokes: video taunts stashed in a match for the opponent, paid in coins or by watched videos.

#include "server/Pokes.h"

#include <utility>

#include "server/Crypto.h"
#include "server/Games.h"
#include "server/Json.h"
#include "server/Replies.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
// Counted in bytes by size(), so text outside ASCII reaches the limit with fewer characters.
constexpr std::size_t kMaxExtraInfoBytes = 2048;
// Counts stashed and consumed pokes together, so a poke that has been seen still takes up one of
// the sender's places.
constexpr Json::ArrayIndex kMaxPokesInAMatch = 30;  // from each player

// Gives the sender's part of the stash, first replacing whatever is not of the expected shape: the
// stash and the entry become objects. The result is a reference into the stash, so what is written
// through it is saved with the match.
Json::Value& entryOf(Json::Value& stash, const std::string& userId) {
    if (!stash.isObject()) stash = Json::Value{Json::objectValue};
    Json::Value& entry = stash[userId];
    if (!entry.isObject()) entry = Json::Value{Json::objectValue};
    // Both lists must exist before a caller loops over one while it appends to the other, as
    // onConsume does.
    for (const char* list : {"stashed", "consumed"})
        if (!entry[list].isArray()) entry[list] = Json::Value{Json::arrayValue};
    return entry;
}

// Checks everything first, then settles the price, then stashes. Each refusal is a reply with
// "errors", on which Service::inTransaction rolls back, so an early return here needs no undoing
// of its own.
Json::Value onBuyAndStash(Context& ctx, const Json::Value& body) {
    auto sender = loadUser(ctx.db, json::text(body, "senderId"));
    if (!sender) return json::error(code::kNoSuchPlayer, "No such player");
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game || game->single) return json::error(code::kNotFound, "No such match");
    if (!game->hasPlayer(sender->id)) return json::error(code::kNotAllowed, "Not a player of this match");
    const std::string itemId = json::text(body, "virtualItemId");
    const Json::Value item = ctx.content.catalogue("515005")["itemDict"][itemId];
    if (itemId.empty() || !item.isObject()) return json::error(code::kNotFound, "No such poke");
    const std::string extraInfo = json::text(body, "extraInfo");
    if (extraInfo.size() > kMaxExtraInfoBytes) return json::error(code::kMalformed, "extraInfo is too long");

    // A poke a round is what the game sends; free pokes must not grow a match's stash without end, since both
    // players' syncs carry it.
    {
        // The const view matters: on a mutable value, operator[] would add a null member for a
        // sender who has no entry yet. Through it a missing entry reads as null and passes. With
        // 18 stashed and 12 consumed the sum is 30, and the next poke is refused.
        const Json::Value& mine = std::as_const(game->stash)[sender->id];
        if (mine.isObject() && mine["stashed"].size() + mine["consumed"].size() >= kMaxPokesInAMatch)
            return json::error(code::kMalformed, "This match holds as many pokes as it can");
    }
    // The price comes from the catalogue; the body has no say in it.
    int cost = Content::salePrice(item);
    if (body.isMember("clientToken")) {
        // A poke paid by watched videos: the token proves the videos, and each token pays once.
        const std::string clientTs = json::text(body, "clientTs");
        const std::string token = json::text(body, "clientToken");
        // The token binds sender, item and clientTs, so one made for another player or another
        // poke does not match. A further free poke of the same item needs a new clientTs.
        const std::string expected = crypto::rewardToken(sender->id + "_" + itemId + "_" + clientTs, ctx.tokenSalt);
        if (clientTs.empty() || !crypto::sameText(expected, token) || storedReply(ctx.db, "freepoke:" + token))
            return json::error(code::kTokenRejected, "The reward token does not match");
        // Marks the token as used in the same transaction as the poke: if a later step refuses,
        // the mark is rolled back too and the token can still pay. A resend of the same signed
        // bytes does not get this far, as Service::post answers it from its stored reply.
        storeReply(ctx, "freepoke:" + token, sender->id, Json::Value{Json::objectValue});
        cost = 0;
    }
    if (!spendCoins(ctx, *sender, cost)) {
        Json::Value refused = json::error(code::kNotEnoughCoins, "Not enough coins");
        putCoins(refused, *sender);
        return refused;
    }
    // The match is saved inside stashPoke and the sender just after it; the request's transaction
    // keeps the payment and the poke together.
    stashPoke(ctx, *game, sender->id, itemId, extraInfo);
    saveUser(ctx.db, *sender);
    Json::Value reply{Json::objectValue};
    reply["coinsUsed"] = cost;
    reply["stash"] = game->stash;
    putCoins(reply, *sender);
    return reply;
}

// Moves one poke from "stashed" to "consumed" in its sender's entry. A poke is known by its item
// id and its stashedTs together.
Json::Value onConsume(Context& ctx, const Json::Value& body) {
    auto game = loadGame(ctx.db, json::text(body, "gameId"));
    if (!game || game->single) return json::error(code::kNotFound, "No such match");
    const std::string owner = json::text(body, "stashFromId");
    // Checked before entryOf, which would otherwise create an entry in the stash for an id that is
    // not in the match.
    if (!game->hasPlayer(owner)) return json::error(code::kNotAllowed, "Not a player of this match");
    const std::string itemId = json::text(body, "virtualItemId");
    const std::string stashedTs = json::text(body, "stashedTs");
    Json::Value& entry = entryOf(game->stash, owner);
    // The list is rebuilt without the poke, in its old order. Should two pokes share both item and
    // stashedTs, the moved flag lets the first go and keeps the second for another request.
    Json::Value kept{Json::arrayValue};
    bool moved = false;
    for (const Json::Value& poke : entry["stashed"]) {
        if (!moved && json::text(poke, "virtualItemId") == itemId && json::text(poke, "stashedTs") == stashedTs) {
            entry["consumed"].append(poke);  // a seen poke stays with its sender, for the review of that round
            moved = true;
        } else {
            kept.append(poke);
        }
    }
    // A poke already among the consumed ones is answered as a success with the stash as it stands,
    // so asking twice does no harm. A poke in neither list is refused.
    if (!moved) {
        bool seen = false;
        for (const Json::Value& poke : entry["consumed"])
            seen = seen || (json::text(poke, "virtualItemId") == itemId && json::text(poke, "stashedTs") == stashedTs);
        if (!seen) return json::error(code::kNotFound, "No such poke in the stash");
    }
    entry["stashed"] = kept;
    saveGame(ctx.db, *game);
    Json::Value reply{Json::objectValue};
    reply["stash"] = game->stash;
    return reply;
}
}  // namespace

void stashPoke(Context& ctx, Game& game, const std::string& senderId, const std::string& itemId,
               const std::string& extraInfo) {
    Json::Value poke{Json::objectValue};
    poke["virtualItemId"] = itemId;
    // Half of what identifies the poke later: onConsume compares this text exactly, so both sides
    // must keep it as written here.
    poke["stashedTs"] = std::to_string(ctx.nowSeconds());
    poke["extraInfo"] = extraInfo;
    Json::Value& entry = entryOf(game.stash, senderId);
    // A JSON array has its append at the end, so the list is built anew: adding C to [B, A] gives
    // [C, B, A].
    Json::Value stashed{Json::arrayValue};
    stashed.append(poke);  // the newest first
    for (const Json::Value& old : entry["stashed"])
        stashed.append(old);
    entry["stashed"] = stashed;
    saveGame(ctx.db, game);
}

void registerPokes(Routes& routes) {
    // The true flag makes Service::post store the reply, so a resent purchase is not paid twice.
    routes.add("/gamebuynstash", onBuyAndStash, true);
    routes.add("/gameconsumestash", onConsume, true);
}

}  // namespace gameserver
