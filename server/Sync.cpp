// The full sync and the lighter update: the player, the rules and every list of matches.

#include "server/Games.h"
#include "server/Json.h"
#include "server/Leaderboards.h"
#include "server/Routes.h"
#include "server/Users.h"

namespace gameserver {

namespace {
constexpr int kMaxActive = 500;
constexpr int kHistoryKept = 50;             // finished matches sent back; older ones stay stored
constexpr int kNotificationsPerReply = 200;  // more wait for the next sync

/// New chat lines for the player's matches, each handed out once: game id -> array of message texts. The device adds
/// them up, so a line is never handed out twice, except to the very same request sent again (its reply was lost): that
/// gets again the lines its first answer took, and any new ones.
Json::Value takeNotifications(Context& ctx, const std::string& userId) {
    std::vector<DbRow> rows;
    if (!ctx.requestKey.empty())
        rows = ctx.db.query(
            "SELECT id, game_id, payload FROM notifications WHERE taken_by = ? AND user_id = ? ORDER BY id",
            {ctx.requestKey, userId});
    const auto fresh = ctx.db.query(
        "SELECT id, game_id, payload FROM notifications WHERE user_id = ? AND delivered = 0 ORDER BY id LIMIT ?",
        {userId, std::int64_t{kNotificationsPerReply}});
    rows.insert(rows.end(), fresh.begin(), fresh.end());
    Json::Value out{Json::objectValue};
    for (const DbRow& row : rows)
        out[row.text(1)].append(row.text(2));
    if (!fresh.empty())
        ctx.db.exec(
            "UPDATE notifications SET delivered = 1, taken_by = ?, taken_ts = ? WHERE user_id = ? AND "
            "delivered = 0 AND id <= ?",
            {ctx.requestKey, ctx.now, userId, fresh.back().integer(0)});
    return out;
}

/// The "gameDataJson" text: the four lists and the new chat lines, written straight out.
std::string gameLists(Context& ctx, const User& user, Json::Value* randomIds) {
    std::string out = "{\"active\":[";
    const char* separator = "";
    for (const Game& g : gamesOf(ctx.db, user.id, false, true, kMaxActive)) {
        out.append(separator).append(listEntryText(ctx, g));
        separator = ",";
        if (randomIds && g.isRandom && g.initiator == user.id) randomIds->append(g.id);
    }
    out += "],\"history\":[";
    separator = "";
    for (const Game& g : gamesOf(ctx.db, user.id, false, false, kHistoryKept)) {
        out.append(separator).append(listEntryText(ctx, g));
        separator = ",";
    }
    out += "],\"single-active\":[";
    separator = "";
    for (const Game& g : gamesOf(ctx.db, user.id, true, true, kMaxActive)) {
        out.append(separator).append(singleEntryText(g));
        separator = ",";
    }
    out += "],\"single-history\":[";
    separator = "";
    for (const Game& g : gamesOf(ctx.db, user.id, true, false, kHistoryKept)) {
        out.append(separator).append(singleEntryText(g));
        separator = ",";
    }
    out += "],\"notifications\":" + json::write(takeNotifications(ctx, user.id)) + "}";
    return out;
}

/// A sync that changes nothing writes nothing, so it commits without waiting for the disk.
void saveIfChanged(Context& ctx, const User& before, const User& after) {
    if (before.coins != after.coins || before.coinTs != after.coinTs || before.profile != after.profile)
        saveUser(ctx.db, after);
    touch(ctx, after.id);
}

/// The tutorial counts as done once the player has finished a match.
void markTutorial(Context& ctx, User& user) {
    if (json::truth(user.profile, "isTutorialDone")) return;
    if (ctx.db.one("SELECT 1 FROM games WHERE (initiator = ?1 OR invited = ?1) AND single = 0 AND status <> "
                   "'00-INPROGRESS' AND request_status <> ?2 LIMIT 1",
                   {user.id, std::string(request::kRejected)}))
        user.profile["isTutorialDone"] = true;
}

Json::Value onServerSync(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const User before = *user;
    settleCoins(ctx, *user);
    markTutorial(ctx, *user);
    if (body.isMember("devicePushId") && json::text(body, "devicePushId").size() <= 4096)
        user->profile["pushIds"] = json::text(body, "devicePushId");
    saveIfChanged(ctx, before, *user);

    Json::Value randomIds{Json::arrayValue};
    std::string lists = gameLists(ctx, *user, &randomIds);
    Json::Value reply{Json::objectValue};
    reply["userProfile"] = ownProfile(ctx, *user);
    reply["serverTs"] = ctx.nowSeconds();
    reply["coinSyncTs"] = ctx.nowSeconds();
    putCoins(reply, *user);
    // Seconds from this sync until the friends' weekly board resets.
    reply["resetFbFriendsLb"] = static_cast<Json::Int64>(periodEnd(ctx.now, Period::Weekly) - ctx.now);
    reply["random-games-count"] = static_cast<Json::Int64>(randomIds.size());
    reply["random-games-list"] = randomIds;
    reply["flags"] = user->profile["flags"].isObject() ? user->profile["flags"] : Json::Value{Json::objectValue};
    Json::Value versions = ctx.config.versionsAndCounters(ctx.content.storeVersions());
    // The lists' versions are those of their files, so that a device fetches a list again when it changes.
    versions["newsVersion"] = ctx.content.list("news")["version"];
    versions["crossPromoVersion"] = ctx.content.list("crosspromo")["version"];
    versions["inAppVersion"] = ctx.content.list("inapp")["version"];
    reply["versionsAndCounters"] = versions;
    reply["gameDataJson"] = lists;
    return reply;
}

Json::Value onUpdates(Context& ctx, const Json::Value& body) {
    auto user = loadUser(ctx.db, json::text(body, "gameuserId"));
    if (!user) return json::error(code::kNoSuchPlayer, "No such player");
    const User before = *user;
    settleCoins(ctx, *user);
    saveIfChanged(ctx, before, *user);
    Json::Value reply{Json::objectValue};
    reply["gameDataJson"] = gameLists(ctx, *user, nullptr);
    putCoins(reply, *user);
    return reply;
}
}  // namespace

void registerSync(Routes& routes) {
    routes.add("/serversync", onServerSync, false);
    routes.add("/updates", onUpdates, false);
}

}  // namespace gameserver
