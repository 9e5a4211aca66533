/*
 * Builds a match in memory as if its turns had been played and saves it in the server's database
 * under a new id. storeWithId works out from the number of turns which side has played which
 * round, playedRound draws that round's questions and answers, and the scores and category lists
 * are filled to agree. One generator, started from the match's seed, runs through the rounds in
 * order, so an added or skipped draw can change every later question.
 */
#include "tools/driver/StoredMatch.h"

#include <algorithm>
#include <random>

#include "round/puzzles/PuzzleRules.h"
#include "server/Db.h"
#include "server/Games.h"

namespace drive {

namespace {
/// The round's records of the sides that have played it.
Json::Value playedRound(int subCategory, const std::string& player, const std::string& opponent, std::mt19937& random,
                        bool playerPlayed, bool opponentPlayed) {
    Json::Value round{Json::objectValue};
    auto rules = PuzzleRules::forRound(subCategory, random);
    // A category without rules gives an empty object, which the caller still appends, so later
    // rounds keep their places.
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
        // Both sides' records are drawn whoever has played, so that a match draws the same questions at any turn.
        const Json::Value mine = record(i != 2);
        // The first append creates a side's list, so a side that has not played has no entry at
        // all rather than an empty list.
        if (playerPlayed) round[player].append(mine);
        if (i < 4) {
            const Json::Value theirs = record(i % 2 == 0);
            if (opponentPlayed) round[opponent].append(theirs);
        }
    }
    return round;
}
}  // namespace

bool StoredMatch::store(const std::string& dataDir) const { return !storeWithId(dataDir).empty(); }

std::string StoredMatch::storeWithId(const std::string& dataDir) const {
    try {
        gameserver::Db db;
        db.open(dataDir + "/server/server.sqlite");
        std::mt19937 random(seed);
        gameserver::Game game;
        game.id = gameserver::newGameId(db);
        game.initiator = player;
        game.isRandom = this->random;
        game.invited = opponent;
        const int played = std::clamp(turns, 1, 6);
        game.turnCount = played;
        game.status = played == 6 ? gameserver::status::kCompleted : gameserver::status::kInProgress;
        game.requestStatus = played >= 2 ? gameserver::request::kAccepted : gameserver::request::kPending;
        // Turns count from 0, so the number played is also the index of the next turn: after 3
        // turns, turn 3 is due.
        if (played < 6) game.turnUser = gameserver::playerOfTurn(game, played);
        game.createdTs = 1000;
        game.modifiedTs = 2000;
        Json::Value playerCategories{Json::arrayValue}, opponentCategories{Json::arrayValue};
        // With 3 turns played, round 0 holds turns 0 and 1, so both sides have records; round 1
        // holds only turn 2, the opponent's; round 2 would start at turn 4 and is left out.
        for (int round = 0; round < static_cast<int>(subCategories.size()) && 2 * round < played; ++round) {
            // Round r is turns 2r and 2r + 1; the player plays turns 0, 3 and 4.
            bool playerPlayed = false, opponentPlayed = false;
            for (int turn = 2 * round; turn < std::min(played, 2 * round + 2); ++turn)
                (gameserver::initiatorPlaysTurn(turn) ? playerPlayed : opponentPlayed) = true;
            game.rounds.append(
                playedRound(subCategories[round], player, opponent, random, playerPlayed, opponentPlayed));
            if (playerPlayed) game.score1.append(100);
            if (opponentPlayed) game.score2.append(60);
            if (playerPlayed) playerCategories.append(std::to_string(subCategories[round]));
            if (opponentPlayed) opponentCategories.append(std::to_string(subCategories[round]));
        }
        game.other[player]["catPlayed"] = playerCategories;
        game.other[opponent]["catPlayed"] = opponentCategories;
        gameserver::saveGame(db, game);
        return game.id;
    } catch (const std::exception&) {
        // A standard exception anywhere from opening the store to saving ends as an empty id,
        // which store() reports as false.
        return {};
    }
}

}  // namespace drive
