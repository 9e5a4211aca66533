#include "tools/driver/StoredMatch.h"

#include <random>

#include "round/puzzles/PuzzleRules.h"
#include "server/Db.h"
#include "server/Games.h"

namespace drive {

namespace {
Json::Value playedRound(int subCategory, const std::string& player, const std::string& opponent, std::mt19937& random) {
    Json::Value round{Json::objectValue};
    auto rules = PuzzleRules::forRound(subCategory, random);
    if (!rules) return round;
    RoundProgress progress;
    for (int i = 0; i < 5; ++i) {
        const Json::Value question = rules->generate(progress, random);
        const auto record = [&](bool right) {
            Json::Value entry{Json::objectValue};
            entry["question"] = question;
            entry["ans"] = rules->answer(question, right, random).value_or(Json::Value{Json::objectValue});
            return entry;
        };
        round[player].append(record(i != 2));
        if (i < 4) round[opponent].append(record(i % 2 == 0));
    }
    return round;
}
}  // namespace

bool StoredMatch::store(const std::string& dataDir) const {
    try {
        gameserver::Db db;
        db.open(dataDir + "/server/server.sqlite");
        std::mt19937 random(seed);
        gameserver::Game game;
        game.id = gameserver::newGameId(db);
        game.initiator = player;
        game.invited = opponent;
        game.turnCount = turnCount;
        game.status = turnCount >= 6 ? gameserver::status::kCompleted : gameserver::status::kInProgress;
        if (turnCount < 6) game.turnUser = gameserver::playerOfTurn(game, turnCount);
        game.requestStatus = gameserver::request::kAccepted;
        game.createdTs = 1000;
        game.modifiedTs = 2000;
        Json::Value categories{Json::arrayValue};
        for (const int subCategory : subCategories) {
            game.rounds.append(playedRound(subCategory, player, opponent, random));
            game.score1.append(100);
            game.score2.append(60);
            categories.append(std::to_string(subCategory));
        }
        for (const std::string& id : {player, opponent})
            game.other[id]["catPlayed"] = categories;
        gameserver::saveGame(db, game);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace drive
