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
        const int rounds = static_cast<int>(subCategories.size());
        game.turnCount = finished ? 6 : 2 * rounds - 1;
        game.status = finished ? gameserver::status::kCompleted : gameserver::status::kInProgress;
        game.requestStatus = gameserver::request::kAccepted;
        if (!finished) game.turnUser = player;
        game.createdTs = 1000;
        game.modifiedTs = 2000;
        Json::Value categories{Json::arrayValue};
        for (int i = 0; i < rounds; ++i) {
            const bool waiting = !finished && i == rounds - 1;  // the opponent's part of the last round is to come
            Json::Value round = playedRound(subCategories[i], player, opponent, random);
            if (waiting) round.removeMember(opponent);
            game.rounds.append(round);
            game.score1.append(100);
            if (!waiting) game.score2.append(60);
            categories.append(std::to_string(subCategories[i]));
        }
        game.other[player]["catPlayed"] = categories;
        Json::Value theirs = categories;
        if (!finished && rounds > 0) theirs.resize(static_cast<Json::ArrayIndex>(rounds - 1));
        game.other[opponent]["catPlayed"] = theirs;
        gameserver::saveGame(db, game);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace drive
