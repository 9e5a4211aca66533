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
void storeReply(Context& ctx, const std::string& key, const std::string& userId, const Json::Value& reply);

}  // namespace gameserver
