#pragma once
// The rules the three game lists share, as plain functions over the model: row order and position, the shortened
// opponent name, the received-poke marker, and what resuming a paused round needs and costs.
#include <string>
#include <string_view>
#include "engine/core/Values.h"
#include "hub/TableViewParentDelegate.h"

class Game;
class GameState;

class GameListRules {
public:
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 154;
    static constexpr int kMaxNameLength = 22;
    static constexpr int kCutNameLength = 20;

    /// Newest first by modified time (compared in single precision); matches with equal times keep their order.
    static void sortNewestFirst(eng::Array& games);
    static kCellPosition cellPosition(int index, int count);
    static const char* backgroundPicture(int position);
    /// The first word, plus the initial of the second when at least two characters follow the blank; cut to 20
    /// characters and "..." when longer than 22.
    static std::string shortenedName(std::string_view nick);
    /// The opponent's nick as the signed-in player sees the match.
    static std::string opponentNick(const Game& game, std::string_view myId);
    /// The opponent has left a poke, not yet consumed, for the round just played or the one being played.
    static bool hasReceivedPoke(Game& game);

    /// The signed-in player's answers in the current round; never null.
    static eng::Ref<eng::Array> attemptedQuestion(const Game& game, std::string_view myId);
    /// The opponent's questions the player replays at turn counts 1, 3 and 5; null otherwise.
    static eng::Ref<eng::Array> opponentQuestion(const Game& game, std::string_view myId);
    /// What resuming the saved round costs in full: the start cost, the random-match extra and the power-ups used.
    static int costOfSavedGame(const Game& game, const eng::Array* usedPowerUps, const GameState& state);
    /// The round that a saved state rebuilds, 1 to 9; 0 when the save names none and cannot be resumed.
    static int resumableSubCategory(const eng::Dictionary* savedState);
};
