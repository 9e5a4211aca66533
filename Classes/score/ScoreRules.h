#pragma once
// What the score screen shows of a match, as plain functions of the match: the window state, the score columns with
// their totals, the round winners and the category words. The screen draws what these answer.

#include <array>
#include <string>

#include "engine/core/Values.h"

class Game;

enum ScoreWindowState {
    kScoreStateNone = 0,
    kScoreStateYourTurn = 1,
    kScoreStateTheirTurn = 2,
    kScoreStateGameOver = 3,
    kScoreStateResigned = 4,
    kScoreStateRejected = 5,
    kScoreStateInvitation = 6
};

namespace score_rules {

constexpr int kRounds = 3;

/// The invited player has not yet answered the initiater's invitation.
bool isInvitationToMe(const Game& game);
ScoreWindowState windowState(const Game& game);

/// One player's round labels and the total of the rounds shown. The total is summed from zero over at most three
/// scores, so showing a column again never adds it twice.
struct Column {
    std::array<std::string, kRounds> texts{"-", "-", "-"};
    std::array<bool, kRounds> set{};  // false: the label keeps its text from the scene file
    int total = 0;
};
/// All scores; rounds without a score show "-".
Column allScores(const eng::Array* scores);
/// The your-turn column: with hideLast the last score reads "Hidden" and is not summed; rounds past the scores keep
/// their file texts, except that `yourTurnRound` (when in range) reads "Your Turn".
Column partialScores(const eng::Array* scores, bool hideLast, int yourTurnRound);

/// Which side won each finished round; a tie gives both a tick, a round not yet finished neither.
struct Ticks {
    std::array<bool, kRounds> initiater{}, invited{};
};
Ticks roundTicks(const eng::Array* initiaterScores, const eng::Array* invitedScores, int finishedRounds);
/// Three in the finished states, else the rounds both players have played.
int finishedRounds(const Game& game, ScoreWindowState state);

/// The kCategoryType a round row stands for: its sub-category's, and the visual one's (which the row calls
/// "PUZZLE") for a number no puzzle has.
constexpr int kCategoryPuzzle = 4;
int categoryOfRound(int subCategory);
/// "MEMORY", "LOGIC", "MATH" or "PUZZLE"; these words are not translated.
std::string categoryWord(int subCategory);
/// The Play button's caption: "Next" when the player plays two turns in a row.
std::string playCaption(int turnCount);
/// 1 won, 2 lost, 0 tie; -1 for states that show no result.
int result(const Game& game, ScoreWindowState state);

}  // namespace score_rules
