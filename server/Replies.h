#pragma once
// Stored replies, so that a change applied once answers the same when it is asked for again.

#include <json/json.h>

#include <optional>
#include <string>

#include "server/Context.h"

namespace gameserver {

struct StoredReply {
    std::string userId;
    Json::Value reply;
};

std::optional<StoredReply> storedReply(Db& db, const std::string& key);
/// A stored reply as it is answered again: a balance in it ("coinCount", "coinGenTs") is the player's balance now,
/// since coins have been spent, bought and regenerated since the first answer.
Json::Value replayed(Context& ctx, const StoredReply& stored);
void storeReply(Context& ctx, const std::string& key, const std::string& userId, const Json::Value& reply);

}  // namespace gameserver
