// Coins and goods: coin packs, coin deductions, avatars and the gift boost.

#include "server/Crypto.h"
#include "server/Json.h"
#include "server/Replies.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
// The body is not used: the list is the same for each player.
Json::Value onInApp(Context& ctx, const Json::Value&) { return ctx.content.list("inapp"); }

// Credits a coin pack once for each transaction id. The id is looked up before the product, so a
// repeat is answered even if the pack has since left the catalogue.
Json::Value onUpdateCoins(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string transaction = json::text(body, "inAppTransId");
    if (transaction.empty() || transaction.size() > 512)
        return json::error(code::kMalformed, "A purchase needs its transaction id");
    // A purchase is credited once, however often (and however late) its credit comes again: a repeat is answered
    // with the player's balance as it stands now, so that a late resend sets no stale balance on the device.
    const std::string key = "purchase:" + transaction;
    if (const auto stored = storedReply(ctx.db, key)) {
        // The row remembers who was credited, so another player cannot claim the same transaction.
        if (stored->userId != user->id) return json::error(code::kNotAllowed, "This purchase is another player's");
        // Settled and saved before it is shown, so the balance in the reply is the stored one. The
        // reply is built anew; of the stored row just the player's id is used.
        settleCoins(ctx, *user);
        saveUser(ctx.db, *user);
        Json::Value again{Json::objectValue};
        again["userId"] = user->id;
        putCoins(again, *user);
        return again;
    }
    const auto pack = ctx.content.coinPack(json::text(body, "productId"));
    if (!pack) return json::error(code::kNotFound, "No such coin pack");
    // A pack without a reward adds nothing, and one without a sale adds no bonus.
    const auto reward = json::integer(*pack, "reward").value_or(0);
    const auto sale = json::integer(*pack, "salePercentage").value_or(0);
    // The sale is a bonus in coins, not a lower price, and whole-number division drops the
    // fraction: a reward of 99 with a sale of 15 gives 99 + 1485 / 100 = 99 + 14 = 113.
    addCoins(ctx, *user, reward + (sale > 0 ? reward * sale / 100 : 0));
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    reply["userId"] = user->id;
    putCoins(reply, *user);
    // Stored after the coins are added and in the same transaction, so there is no mark without a
    // credit and no credit without a mark.
    storeReply(ctx, key, user->id, reply);
    return reply;
}

// Takes the amount the request names from the player's balance and answers with what is left.
Json::Value onDeductCoins(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const auto coins = json::integer(body, "coinCount");
    // Zero passes. A negative amount must not, since subtracting it would add coins.
    if (!coins || *coins < 0) return json::error(code::kMalformed, "coinCount must be a whole number");
    if (!spendCoins(ctx, *user, *coins)) {
        Json::Value refused = json::error(code::kNotEnoughCoins, "Not enough coins");
        // The refusal carries the balance as well, so the device can correct what it shows.
        putCoins(refused, *user);
        return refused;
    }
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    putCoins(reply, *user);
    return reply;
}

// Buys an avatar if needed and puts it on. One the player already owns is put on without payment.
Json::Value onPurchaseAvatar(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string avatarId = json::text(body, "avatarId");
    const Json::Value items = ctx.content.catalogue("avatars")["itemDict"];
    if (avatarId.empty() || !items[avatarId].isObject()) return json::error(code::kNotFound, "No such avatar");
    // A reference into the profile: what is appended to it is saved with the user. A missing or
    // malformed list is replaced by an empty one.
    Json::Value& owned = user->profile["purchasedAvatarList"];
    if (!owned.isArray()) owned = Json::Value{Json::arrayValue};
    bool alreadyOwned = false;
    for (const Json::Value& id : owned)
        alreadyOwned = alreadyOwned || id.asString() == avatarId;
    if (!alreadyOwned) {
        // Paid before the avatar joins the list, so a refusal leaves the list as it was.
        if (!spendCoins(ctx, *user, Content::salePrice(items[avatarId]))) {
            Json::Value refused = json::error(code::kNotEnoughCoins, "Not enough coins");
            putCoins(refused, *user);
            return refused;
        }
        owned.append(avatarId);
    }
    user->profile["currentAvatarId"] = avatarId;
    // Text of more than 4096 bytes is passed over without an error, and the avatar change still
    // goes through.
    if (body.isMember("customProperties") && json::text(body, "customProperties").size() <= 4096)
        user->profile["customProperties"] = json::text(body, "customProperties");
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    reply["userProfile"] = ownProfile(ctx, *user);
    putCoins(reply, *user);
    return reply;
}

// Starts the gift boost against a reward token. The token covers the player and clientTs, so it
// does not match for another player.
Json::Value onBoost(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "userId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const std::string clientTs = json::text(body, "clientTs");
    const std::string expected = crypto::rewardToken(user->id + "_" + clientTs, ctx.tokenSalt);
    if (clientTs.empty() || !crypto::sameText(expected, json::text(body, "clientToken")))
        return json::error(code::kTokenRejected, "The reward token does not match");
    const std::string key = "boost:" + json::text(body, "clientToken");
    // The same token gets its first answer again, so sending it once more does not move the end
    // time. The reply holds no balance, so there is nothing in it to refresh.
    if (const auto stored = storedReply(ctx.db, key)) return stored->reply;
    // Counted from now and not added to a running boost: with boostMinutes at 30, the end is 1800
    // seconds ahead, whatever was left before.
    const double end = ctx.now + ctx.config.boostMinutes * 60.0;
    user->profile["boosterEndTs"] = static_cast<Json::Int64>(end);
    saveUser(ctx.db, *user);
    Json::Value reply{Json::objectValue};
    reply["boosterEndTs"] = static_cast<Json::Int64>(end);
    storeReply(ctx, key, user->id, reply);
    return reply;
}
}  // namespace

void registerShop(Routes& routes) {
    routes.add("/inapp", onInApp, false);
    // Its own rule makes a credit once per purchase, also for resent bytes.
    routes.add("/updatecoins", onUpdateCoins, false);
    // Here the flag protects the player: without a stored reply, a resent deduction would take the
    // coins a second time.
    routes.add("/deductcoins", onDeductCoins, true);
    routes.add("/purchaseAvatar", onPurchaseAvatar, true);
    routes.add("/turnboosteron", onBoost, true);
}

}  // namespace gameserver
