#pragma once
// A turn upload of a card pair round in the shape the game sends it, for the server's tests and benchmarks: the
// question records of the round, the categories played so far and the power-ups of each round.

#include <json/json.h>

#include <string>

namespace test_support {

struct CardPairTurn {
    std::string userId;
    std::string gameId;  // empty: the first turn, which starts the match
    int turnCount = 1;
    int score = 120;
    int records = 1;       // question records in the round
    Json::Value powerUps;  // the three counts of this round; null: none used
};

inline std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

inline Json::Value cardPairTurnBody(const CardPairTurn& turn) {
    Json::Value body{Json::objectValue};
    const bool first = turn.gameId.empty();
    body[first ? "initiaterId" : "turnUserId"] = turn.userId;
    if (!first) body["gameId"] = turn.gameId;
    body["turnCount"] = turn.turnCount;
    body["score"] = "{\"1\":" + std::to_string(turn.score) + "}";
    body["isRandom"] = 0;
    Json::Value record;
    record["question"]["type"] = "Memory";
    record["question"]["subtype"] = "CardPair";
    record["question"]["cards"].append("3");
    record["question"]["cards"].append("17");
    record["question"]["cardswapcount"] = "0";
    record["ans"]["correct"] = "1";
    Json::Value round{Json::objectValue};
    for (int i = 0; i < turn.records; ++i)
        round[turn.userId].append(record);
    body["roundJsonData"] = compactJson(round) + "\n";
    // Every round so far has its category and its power-ups; two turns make a round.
    Json::Value other{Json::objectValue};
    const int lastRound = (turn.turnCount - 1) / 2;
    Json::Value none{Json::arrayValue};
    for (int i = 0; i < 3; ++i)
        none.append("0");
    for (int r = 0; r <= lastRound; ++r) {
        other[turn.userId]["catPlayed"].append("1");
        other[turn.userId]["powerUpsUsed"].append(r == lastRound && !turn.powerUps.isNull() ? turn.powerUps : none);
    }
    body["gameJsonData"] = compactJson(other) + "\n";
    return body;
}

}  // namespace test_support
