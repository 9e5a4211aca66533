// Requests of gifts, pokes, coins and the virtual goods.
#include "net/Server.h"

// The senders arrive as finished JSON text and stay a string member: they are escaped in the body,
// and the signature takes the unescaped text whole.
void Server::receiveGifts(const std::string& sendersJson, Reply reply) {
    Json::Value body(Json::objectValue);
    body["receiverUserId"] = playerId();
    body["sendersJson"] = sendersJson;
    post("/updateGiftsStatus", std::move(body), std::move(reply), kPlainLog);
}

// The receivers are JSON text as in receiveGifts. An empty player id does not stop the request.
void Server::sendGifts(const std::string& receiverIdsJson, const std::string& giftId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["senderUserId"] = playerId();
    body["giftId"] = giftId;
    body["receiverIdsJson"] = receiverIdsJson;
    post("/sendGift", std::move(body), std::move(reply), kPlainLog);
}

// The ids are passed on as the caller wrote them; unlike fbInviteFriends, nothing is converted
// here.
void Server::requestGift(const std::string& fbIds, Reply reply) {
    Json::Value body(Json::objectValue);
    body["userId"] = playerId();
    body["fbIds"] = fbIds;
    post("/requestCoinGift", std::move(body), std::move(reply), kPlainLog);
}

void Server::checkGiftStatusOfFbFriends(const std::string& fbIds, Reply reply) {
    Json::Value body(Json::objectValue);
    body["userId"] = playerId();
    body["fbIds"] = fbIds;
    post("/checkGiftStatusOfFbFriends", std::move(body), std::move(reply), kPlainLog);
}

void Server::startGiftBoost(Reply reply) {
    // Read once, so that "clientTs" and the token are made from the same second. The signing reads
    // the clock again for "__ts", which can be a second later.
    const std::string now = clientTime();
    Json::Value body(Json::objectValue);
    body["userId"] = playerId();
    body["clientTs"] = now;
    // Without a hook the request still goes out, with an empty token.
    body["clientToken"] = m_hooks.giftBoostToken ? m_hooks.giftBoostToken(now) : std::string();
    post("/turnboosteron", std::move(body), std::move(reply), kPlainLog);
}

// Shares its path with sendFreePoke; this one carries neither "clientTs" nor "clientToken".
void Server::sendPoke(const std::string& itemId, const std::string& gameId, const std::string& extraInfo, Reply reply) {
    Json::Value body(Json::objectValue);
    body["virtualItemId"] = itemId;
    body["senderId"] = playerId();
    body["gameId"] = gameId;
    body["extraInfo"] = extraInfo;
    post("/gamebuynstash", std::move(body), std::move(reply), kPlainLog);
}

void Server::sendFreePoke(const std::string& itemId, const std::string& gameId, const std::string& extraInfo,
                          Reply reply) {
    // The token is made from the item and this time, so both must reach the body unchanged. A
    // second clock reading for "clientTs" could differ from the one in the token.
    const std::string now = clientTime();
    Json::Value body(Json::objectValue);
    body["virtualItemId"] = itemId;
    body["senderId"] = playerId();
    body["gameId"] = gameId;
    body["extraInfo"] = extraInfo;
    body["clientTs"] = now;
    body["clientToken"] = m_hooks.freePokeToken ? m_hooks.freePokeToken(itemId, now) : std::string();
    post("/gamebuynstash", std::move(body), std::move(reply), kPlainLog);
}

// Names the sender of the poke and the time it was stashed, both from the caller; the player's own
// id is not in the body.
void Server::consumePoke(const std::string& gameId, const std::string& stashFromId, const std::string& itemId,
                         const std::string& stashedTs, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameId"] = gameId;
    body["stashFromId"] = stashFromId;
    body["virtualItemId"] = itemId;
    body["stashedTs"] = stashedTs;
    post("/gameconsumestash", std::move(body), std::move(reply), kPlainLog);
}

void Server::getInAppList(Reply reply) { post("/inapp", Json::Value(Json::objectValue), std::move(reply), kPlainLog); }

// Stops after makePost, so the caller can keep the request's data before anything is sent. The
// signature and "__ts" date from this call, however late the bytes go out. Pass the request to
// send, or its stored bytes to resend with kUpdateCoinsPath.
eng::Ref<eng::HttpRequest> Server::updateCoinsRequest(const std::string& productId, const std::string& inAppTransId,
                                                      const std::string& extraInfo, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = playerId();
    body["productId"] = productId;
    body["inAppTransId"] = inAppTransId;
    body["extraInfo"] = extraInfo;
    return makePost(kUpdateCoinsPath, std::move(body), std::move(reply), kPlainLog);
}

void Server::updateCoins(const std::string& productId, const std::string& inAppTransId, const std::string& extraInfo,
                         Reply reply) {
    // The temporary reference lives until send returns; from then on the client has to hold the
    // request itself.
    send(updateCoinsRequest(productId, inAppTransId, extraInfo, std::move(reply)).get());
}

void Server::deductCoins(int coins, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = playerId();
    // The amount goes out as given, so the caller settles its sign and range.
    body["coinCount"] = coins;
    post("/deductcoins", std::move(body), std::move(reply), kPlainLog);
}

void Server::getVirtualGood(const std::string& rootId, int version, Reply reply) {
    Json::Value body(Json::objectValue);
    body["rootId"] = rootId;
    body["gameuserId"] = playerId();
    // Only -1 stands for "no version": 0 is sent as a version.
    if (version != -1) body["version"] = version;
    // The root id doubles as the tag, by which a shared callback can tell the goods apart. An
    // empty id leaves the request untagged.
    post("/virtualgoods", std::move(body), std::move(reply), kPlainLog, rootId);
}

void Server::getNews(Reply reply) { post("/news", Json::Value(Json::objectValue), std::move(reply), kNoLog); }

void Server::getCrossPromo(Reply reply) {
    post("/crosspromo", Json::Value(Json::objectValue), std::move(reply), kNoLog);
}
