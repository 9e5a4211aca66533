#pragma once
// A finished match written into the local game server's store of a data folder while the game is closed, so that
// a journey or the gallery finds it on the player's lists at the next launch. Its rounds are played with the
// puzzles' own rules: the player answers five questions, right but for the third; the opponent the first four,
// every other one right.

#include <string>
#include <vector>

namespace drive {

struct StoredMatch {
    std::string player;              // the player's id, who opened the match
    std::string opponent;            // an account the server knows, such as a computer player
    std::vector<int> subCategories;  // of rounds 1 to 3
    unsigned seed = 11;
    /// Unfinished, the opponent has yet to play the last round: the match waits on the opponent's turn.
    bool finished = true;

    /// Writes the match into DATA_DIR/server; false when the store cannot be opened or written.
    bool store(const std::string& dataDir) const;
};

}  // namespace drive
