/*
 * Keeps replies as JSON text in the replies table under keys the callers choose. A caller looks
 * its key up before it applies a change, and stores the reply after the change, within the same
 * transaction.
 */
#include "server/Replies.h"

#include "server/Json.h"
#include "server/Users.h"

namespace gameserver {

std::optional<StoredReply> storedReply(Db& db, const std::string& key) {
    const auto row = db.one("SELECT user_id, reply FROM replies WHERE key = ?", {key});
    if (!row) return std::nullopt;
    // Text that cannot be parsed becomes an empty object; the key still counts as used.
    return StoredReply{row->text(0), json::parse(row->text(1)).value_or(Json::Value{Json::objectValue})};
}

Json::Value replayed(Context& ctx, const StoredReply& stored) {
    Json::Value reply = stored.reply;
    // Without a balance or a known player there is nothing to refresh.
    if (!reply.isMember("coinCount") || stored.userId.empty()) return reply;
    if (auto user = loadUser(ctx.db, stored.userId)) {
        settleCoins(ctx, *user);
        putCoins(reply, *user);
    }
    return reply;
}

void storeReply(Context& ctx, const std::string& key, const std::string& userId, const Json::Value& reply) {
    // A second reply under the same key replaces the first.
    ctx.db.exec("INSERT OR REPLACE INTO replies (key, user_id, reply, ts) VALUES (?, ?, ?, ?)",
                {key, userId, json::write(reply), ctx.now});
}

}  // namespace gameserver
