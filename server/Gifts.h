#pragma once
// Hint and coin gifts between friends, and coin requests; every record lives for the gift window.

#include <json/json.h>

#include "server/Context.h"

namespace gameserver {

struct User;
class Routes;

/// The profile's "giftJson" object: sent and received gifts of both kinds and both coin-request maps.
Json::Value giftJson(Context& ctx, const User& user);
/// The player's received hint gifts, as "receiverUpdatedGiftList" carries them.
Json::Value receivedGifts(Context& ctx, const std::string& userId, const char* kind);
/// Marks accepted hint gifts named by a turn's "giftsUsed" as spent; returns how many were found.
int useHintGifts(Context& ctx, const std::string& userId, const Json::Value& consumed);
/// A gift from a computer player, as friends send them.
void sendGift(Context& ctx, const std::string& senderId, const std::string& receiverId, const char* kind);
void requestCoin(Context& ctx, const std::string& senderId, const std::string& receiverId);

void registerGifts(Routes& routes);

}  // namespace gameserver
