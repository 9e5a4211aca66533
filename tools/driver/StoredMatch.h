#pragma once
// A match written into the local game server's store of a data folder while the game is closed, so that a journey
// or the gallery finds it on the player's lists at the next launch: finished, or stopped after a number of turns.
// Its rounds are played with the puzzles' own rules: the player answers five questions, right but for the third;
// the opponent the first four, every other one right.

#include <string>
#include <vector>

namespace drive {

struct StoredMatch {
    std::string player;              // the player's id, who opened the match
    std::string opponent;            // an account the server knows, such as a computer player
    std::vector<int> subCategories;  // of the rounds played, from round 1
    unsigned seed = 11;
    /// Turns played, 1 to 6: the player opens each round-pair with turn 0; below 2 the opponent has yet to accept.
    int turns = 6;
    bool random = false;  // against a random opponent: counts towards the free random matches

    /// Writes the match into DATA_DIR/server; false when the store cannot be opened or written.
    bool store(const std::string& dataDir) const;
    /// The same, answering the match's id; empty on failure.
    std::string storeWithId(const std::string& dataDir) const;
};

}  // namespace drive
