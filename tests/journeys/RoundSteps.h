#pragma once
// Steps of a round that every puzzle's journey takes: a new guest's first match opened on a category, the round's
// own nodes and score as the screen shows them, leaving the round for the main menu and coming back to it, and the
// clock run out to the score screen.

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Journey.h"
#include "RoundPlayer.h"

namespace journey {

inline bool between(const Json::Value& node, float low, float high) {
    return centreY(node) > low && centreY(node) < high;
}

/// The round's score as the bar at the top shows it.
std::string shownScore(const Journey& game);

/// From the main menu, a new match against a random opponent, past the tutorial box of a first match's score screen,
/// up to the match's category screen.
void openRandomMatch(Journey& game);
/// Taps the category's tile, the seed standing for the game's draw of its puzzle, and waits until the round's screen
/// shows, through the how-to window that a new player meets first.
void enterRound(Journey& game, const char* categoryTile, uint32_t seed, const std::string& screen);
/// A new guest's first round: a match against a random opponent, Play, and the category's tile, with the seed
/// standing for the game's draw of the category's puzzle; past the how-to window and the round-start overlay. No
/// tile draws the keypad puzzle: with none given, its round is opened over the match's category screen.
void openFirstRound(Journey& game, const char* categoryTile, uint32_t seed, const std::string& screen);
/// Leaves the round for the main menu through the pause menu, comes back to it from the match's row and resumes.
void leaveAndResume(Journey& game, const std::string& screen);
/// Lets the clock run out, through the first match's power-up prompts (each waits for its button), until the round
/// has handed over to the score screen once it is uploaded.
void runOutTheClock(Journey& game, const std::string& screen);

/// Whether the score screen books that score for the round: on the first round's row and in the match's total.
bool booksScore(const Journey& game, const std::string& score);

}  // namespace journey
