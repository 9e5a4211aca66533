#pragma once
// A player who plays the round on screen by taps alone, reading the puzzle off the driver's tree: cards remembered
// and paired, a path traced, an option or a key picked. Enough to score in most rounds, never to play them well.

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Screen.h"

namespace journey {

/// The round screen of each sub-category, 1 to 9 (index 0 is none).
extern const char* const kRoundScreens[10];

float centreX(const Json::Value& node);
float centreY(const Json::Value& node);
std::string image(const Json::Value& node);
/// The visible nodes that `match` accepts within the round (the screen it opened over stays beneath it).
std::vector<Json::Value> inRound(const Screen& game, const std::function<bool(const Json::Value&)>& match);
/// The first visible node showing that picture.
std::optional<Json::Value> findPicture(const Screen& game, const std::string& picture);

/// A player who remembers the faces the cards showed and turns pairs over; a card not seen yet is turned to see it.
class CardMemory {
public:
    /// Turns one pair over, or a card to see it and then another.
    void play(Screen& game);
    /// Remembers the faces shown now.
    void look(const Screen& game);

private:
    static std::pair<int, int> key(const Json::Value& node);
    static void turn(Screen& game, std::pair<int, int> place);
    std::map<std::pair<int, int>, std::string> m_faces;
};

/// The sub-category whose round screen shows; 0 when none does.
int roundOnScreen(const Screen& game);
/// Waits for the round screen of the sub-category, passing the puzzle's how-to window, then plays it to the end of
/// its clock, through the first match's power-up prompts, until the round has handed over after its upload.
void playRound(Screen& game, int subCategory);

}  // namespace journey
