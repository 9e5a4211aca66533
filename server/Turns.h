#pragma once
// Applying one played turn to a match: the records, the scores, the turn count and the coins it costs.

#include <json/json.h>

#include <optional>
#include <variant>

#include "server/Games.h"
#include "server/Users.h"

namespace gameserver {

struct TurnUpload {
    int newTurnCount = 0;
    int subCategory = 0;
    int score = 0;
    Json::Value records{Json::arrayValue};  // the player's question records of the round, kept as sent
    Json::Value other{Json::objectValue};   // the player's {"catPlayed", "powerUpsUsed"}
    Json::Value giftsConsumed{Json::arrayValue};
};

/// Reads a turn from an upload body; an error reply when a field is malformed.
std::variant<TurnUpload, Json::Value> readUpload(const Json::Value& body, const std::string& userId,
                                                 const char* scoreKey);

/// The coins a round costs: the start cost, the power-ups less gift hints and the free first hint.
int roundCost(const Context& ctx, const Json::Value& powerUps, int giftHints);

/// Plays the turn on the match and, when `charge` is set, takes its cost from the player. The reply, or an
/// error reply (and nothing changed) when the player cannot pay.
Json::Value applyTurn(Context& ctx, Game& game, User& player, const TurnUpload& upload, bool charge);

}  // namespace gameserver
