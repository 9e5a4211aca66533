// The full sync and the lighter update: the player, the rules and every list of matches.

#include "server/Games.h"
#include "server/Json.h"
#include "server/Leaderboards.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
constexpr int kMaxActive = 500;
constexpr int kHistoryKept = 50;  // finished matches sent back; older ones stay stored

/// New chat lines for the player's matches, each handed out once: game id -> array of message texts.
Json::Value takeNotifications(Context& ctx, const std::string& userId) {
    Json::Value out{Json::objectValue};
    const auto rows = ctx.db.query(
        "SELECT id, game_id, payload FROM notifications WHERE user_id = ? AND delivered = 0 ORDER BY id", {userId});
    for (const DbRow& row : rows)
        out[row.text(1)].append(row.text(2));
    if (!rows.empty())
        ctx.db.exec("UPDATE notifications SET delivered = 1 WHERE user_id = ? AND delivered = 0 AND id <= ?",
                    {userId, rows.back().integer(0)});
    return out;
}

Json::Value gameLists(Context& ctx, const User& user, Json::Value* randomIds) {
    Json::Value lists{Json::objectValue};
    Json::Value& active = lists["active"] = Json::Value{Json::arrayValue};
    for (const Game& g : gamesOf(ctx.db, user.id, false, true, kMaxActive)) {
        active.append(listEntry(ctx, g));
        if (randomIds && g.isRandom && g.initiator == user.id) randomIds->append(g.id);
    }
    Json::Value& history = lists["history"] = Json::Value{Json::arrayValue};
    for (const Game& g : gamesOf(ctx.db, user.id, false, false, kHistoryKept))
        history.append(listEntry(ctx, g));
    Json::Value& singleActive = lists["single-active"] = Json::Value{Json::arrayValue};
    for (const Game& g : gamesOf(ctx.db, user.id, true, true, kMaxActive))
        singleActive.append(singleEntry(g));
    Json::Value& singleHistory = lists["single-history"] = Json::Value{Json::arrayValue};
    for (const Game& g : gamesOf(ctx.db, user.id, true, false, kHistoryKept))
        singleHistory.append(singleEntry(g));
    lists["notifications"] = takeNotifications(ctx, user.id);
    return lists;
}

/// The tutorial counts as done once the player has finished a match.
void markTutorial(Context& ctx, User& user) {
    if (json::truth(user.profile, "isTutorialDone")) return;
    if (ctx.db.one("SELECT 1 FROM games WHERE (initiator = ?1 OR invited = ?1) AND single = 0 AND status <> "
                   "'00-INPROGRESS' LIMIT 1",
                   {user.id}))
        user.profile["isTutorialDone"] = true;
}

Json::Value onServerSync(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    settleCoins(ctx, *user);
    markTutorial(ctx, *user);
    if (body.isMember("devicePushId") && json::text(body, "devicePushId").size() <= 4096)
        user->profile["pushIds"] = json::text(body, "devicePushId");
    saveUser(ctx.db, *user);
    touch(ctx, user->id);

    Json::Value randomIds{Json::arrayValue};
    const Json::Value lists = gameLists(ctx, *user, &randomIds);
    Json::Value reply{Json::objectValue};
    reply["userProfile"] = ownProfile(ctx, *user);
    reply["serverTs"] = ctx.nowSeconds();
    reply["coinSyncTs"] = ctx.nowSeconds();
    putCoins(reply, *user);
    reply["resetFbFriendsLb"] = static_cast<Json::Int64>(periodEnd(ctx.now, Period::Weekly));
    reply["random-games-count"] = static_cast<Json::Int64>(randomIds.size());
    reply["random-games-list"] = randomIds;
    reply["flags"] = user->profile["flags"].isObject() ? user->profile["flags"] : Json::Value{Json::objectValue};
    reply["versionsAndCounters"] = ctx.config.versionsAndCounters(ctx.content.storeVersions());
    reply["gameDataJson"] = json::write(lists);
    return reply;
}

Json::Value onUpdates(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    settleCoins(ctx, *user);
    saveUser(ctx.db, *user);
    touch(ctx, user->id);
    Json::Value reply{Json::objectValue};
    reply["gameDataJson"] = json::write(gameLists(ctx, *user, nullptr));
    putCoins(reply, *user);
    return reply;
}
}  // namespace

void registerSync(Routes& routes) {
    // Both hand out chat notifications once, so a resend must not repeat them: they count as changes.
    routes.add("/serversync", onServerSync, true);
    routes.add("/updates", onUpdates, true);
}

}  // namespace gameserver
