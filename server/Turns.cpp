#include "server/Turns.h"

#include "server/Gifts.h"
#include "server/Json.h"
#include "server/Leaderboards.h"

namespace gameserver {

namespace {
constexpr int kMaxScore = 1000000;
constexpr Json::ArrayIndex kMaxRecords = 500;
constexpr Json::ArrayIndex kMaxGiftsUsed = 100;  // a round uses a few hints at most

void setAt(Json::Value& array, Json::ArrayIndex index, const Json::Value& value) {
    if (!array.isArray()) array = Json::Value{Json::arrayValue};
    while (array.size() < index)
        array.append(0);
    array[index] = value;
}

/// Which of the player's own rounds this is: two-player rounds by turn, practice rounds by count.
Json::ArrayIndex playerRound(const Game& game) {
    if (game.single) return game.turnCount <= 0 ? 0 : (game.turnCount >= 3 ? 2 : 1);
    return static_cast<Json::ArrayIndex>(game.turnCount / 2);
}
}  // namespace

std::variant<TurnUpload, Json::Value> readUpload(const Json::Value& body, const std::string& userId,
                                                 const char* scoreKey) {
    TurnUpload up;
    const auto& turnCount = body["turnCount"];
    if (!turnCount.isInt()) return json::error(code::kMalformed, "turnCount must be a whole number");
    up.newTurnCount = turnCount.asInt();

    // The score is the text {"S":N}: sub-category S scored N.
    const Json::Value score = json::embedded(body, scoreKey);
    if (!score.isObject() || score.size() != 1) return json::error(code::kMalformed, "Malformed score");
    const std::string sub = score.getMemberNames().front();
    const auto n = json::integer(score, sub.c_str());
    if (sub.size() != 1 || sub[0] < '1' || sub[0] > '9' || !n || *n < 0 || *n > kMaxScore)
        return json::error(code::kMalformed, "Malformed score");
    up.subCategory = sub[0] - '0';
    up.score = static_cast<int>(*n);

    if (body.isMember("roundJsonData")) {
        // The round's records as the client keeps them: {user id: [records]}, or null or [] before any.
        const auto round = json::parseOutside(json::text(body, "roundJsonData"));
        if (!round || !(round->isNull() || round->isArray() || round->isObject()))
            return json::error(code::kMalformed, "Malformed round data");
        if (round->isObject() && (*round)[userId].isArray()) up.records = (*round)[userId];
        if (up.records.size() > kMaxRecords) return json::error(code::kMalformed, "Too many question records");
    }
    const Json::Value other = json::embedded(body, "gameJsonData");
    if (other.isObject() && other[userId].isObject()) up.other = other[userId];
    if (body.isMember("giftsUsed")) {
        const Json::Value gifts = json::embedded(body, "giftsUsed");
        if (json::text(gifts, "receiverId") == userId) up.giftsConsumed = json::array(gifts, "giftsConsumed");
        if (up.giftsConsumed.size() > kMaxGiftsUsed) return json::error(code::kMalformed, "Too many gifts used");
    }
    return up;
}

int roundCost(const Context& ctx, const Json::Value& powerUps, int giftHints) {
    int freezes = 0;
    int hints = 0;
    if (powerUps.isArray()) {
        for (const Json::Value& p : powerUps) {
            const std::string kind = p.isString() ? p.asString() : (p.isInt() ? std::to_string(p.asInt()) : "");
            if (kind == "1") ++freezes;
            if (kind == "2") ++hints;
        }
    }
    int cost = ctx.config.coinsToStartGame;
    if (freezes >= 1) cost += ctx.config.freezeOneCoins;
    if (freezes >= 2) cost += ctx.config.freezeTwoCoins;
    const int paidHints = hints - giftHints - (ctx.config.firstHintFree ? 1 : 0);
    if (paidHints > 0) cost += paidHints * ctx.config.hintCoins;
    return cost;
}

Json::Value applyTurn(Context& ctx, Game& game, User& player, const TurnUpload& up, bool charge) {
    const Json::ArrayIndex round = playerRound(game);
    const int giftHints = useHintGifts(ctx, player.id, up.giftsConsumed);
    if (charge) {
        const Json::Value powerUps = up.other["powerUpsUsed"].isArray() && round < up.other["powerUpsUsed"].size()
                                         ? up.other["powerUpsUsed"][round]
                                         : Json::Value{};
        int cost = roundCost(ctx, powerUps, giftHints);
        if (!game.single && game.turnCount == 0) cost += game.extraCoins;
        if (!spendCoins(ctx, player, cost)) {
            Json::Value refused = json::error(code::kNotEnoughCoins, "Not enough coins");
            putCoins(refused, player);
            return refused;
        }
    }
    while (game.rounds.size() <= round)
        game.rounds.append(Json::Value{Json::objectValue});
    game.rounds[round][player.id] = up.records;
    game.other[player.id] = up.other;
    setAt(player.id == game.initiator ? game.score1 : game.score2, round, up.score);
    game.turnCount = up.newTurnCount;
    game.turnUser = player.id;
    game.modifiedTs = ctx.now;
    if ((game.single && game.turnCount >= 5) || (!game.single && game.turnCount >= 6)) game.status = status::kCompleted;
    saveGame(ctx.db, game);
    saveUser(ctx.db, player);
    recordRoundScore(ctx, player.id, game.id, up.subCategory, up.score);

    Json::Value reply{Json::objectValue};
    reply["gameId"] = game.id;
    putCoins(reply, player);
    if (giftHints > 0) reply["receiverUpdatedGiftList"] = receivedGifts(ctx, player.id, "00-HINT");
    return reply;
}

}  // namespace gameserver
