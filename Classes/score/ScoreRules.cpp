/*
 * Turns the state of a match into answers the score screen can draw, without changing the match.
 * The state from windowState is an input to finishedRounds and result, so it is worked out first.
 * Turns 0 to 5 cover three rounds of two turns each, played in the order initiater, invited,
 * invited, initiater, initiater, invited.
 */
#include "score/ScoreRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "model/Game.h"
#include "round/puzzles/PuzzleTable.h"

namespace score_rules {
namespace {

constexpr const char* kPending = "00-PENDING";
constexpr const char* kRejected = "02-REGECTED";

// A missing score, or text that does not begin with a number, counts as 0, because from_chars
// leaves value untouched on failure; "12x" reads as 12.
int scoreAt(const eng::Array* scores, int index) {
    if (!scores || index < 0 || index >= static_cast<int>(scores->count())) return 0;
    const auto* text = scores->at<eng::String>(index);
    if (!text) return 0;
    int value = 0;
    const std::string& s = text->value();
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

int countOf(const eng::Array* scores) { return scores ? static_cast<int>(scores->count()) : 0; }

// Needs a non-null list. Both callers stay below countOf, which is 0 for a null one.
std::string textAt(const eng::Array* scores, int index) {
    const auto* text = scores->at<eng::String>(index);
    return text ? text->value() : std::string("0");
}

bool hasRequestStatus(const Game& game, const char* status) {
    const eng::String* request = game.getGameRequestStatus();
    return request && request->value() == status;
}

}  // namespace

bool isInvitationToMe(const Game& game) {
    return game.getTurnCount() == 1 && !game.amIInitiater() && game.getGameStatus() == kGameStatusInProgress &&
           hasRequestStatus(game, kPending);
}

ScoreWindowState windowState(const Game& game) {
    const int turn = game.getTurnCount();
    const int status = game.getGameStatus();
    // Tested before the turn rule, which would give the invited player at turn 1 the plain
    // your-turn state.
    if (isInvitationToMe(game)) return kScoreStateInvitation;
    if (hasRequestStatus(game, kRejected)) return kScoreStateRejected;
    if (turn <= 5 && status == kGameStatusInProgress) {
        // At turn 2 this is false, so the invited player, whose amIInitiater is false too, gets
        // your turn and the initiater gets their turn.
        const bool initiaterPlays = turn == 0 || turn == 3 || turn == 4;
        return initiaterPlays == game.amIInitiater() ? kScoreStateYourTurn : kScoreStateTheirTurn;
    }
    if (status == kGameStatusResigned) return kScoreStateResigned;
    if (status == kGameStatusCompleted) return kScoreStateGameOver;
    return kScoreStateNone;
}

Column allScores(const eng::Array* scores) {
    Column column;
    const int n = std::min(countOf(scores), kRounds);
    for (int i = 0; i < kRounds; ++i) {
        column.set[i] = true;
        if (i < n) {
            column.texts[i] = textAt(scores, i);
            column.total += scoreAt(scores, i);
        }
    }
    return column;
}

Column partialScores(const eng::Array* scores, bool hideLast, int yourTurnRound) {
    Column column;
    const int n = std::min(countOf(scores), kRounds);
    // With scores 10 and 20 and hideLast, shown is 1: the total is 10 and the second row reads
    // "Hidden".
    const int shown = hideLast && n > 0 ? n - 1 : n;
    for (int i = 0; i < shown; ++i) {
        column.set[i] = true;
        column.texts[i] = textAt(scores, i);
        column.total += scoreAt(scores, i);
    }
    if (shown < n) {
        column.set[shown] = true;
        column.texts[shown] = "Hidden";
    }
    // Written last, so it replaces whatever text the row already had.
    if (yourTurnRound >= 0 && yourTurnRound < kRounds) {
        column.set[yourTurnRound] = true;
        column.texts[yourTurnRound] = "Your Turn";
    }
    return column;
}

Ticks roundTicks(const eng::Array* initiaterScores, const eng::Array* invitedScores, int rounds) {
    Ticks ticks;
    for (int i = 0; i < std::min(rounds, kRounds); ++i) {
        // Missing scores read as 0, so an unplayed round inside the count would tick both sides as
        // a tie.
        const int a = scoreAt(initiaterScores, i), b = scoreAt(invitedScores, i);
        ticks.initiater[i] = a >= b;
        ticks.invited[i] = b >= a;
    }
    return ticks;
}

int finishedRounds(const Game& game, ScoreWindowState state) {
    if (state == kScoreStateGameOver || state == kScoreStateResigned) return kRounds;
    // Whole division drops a half-played round: turn 3 gives 1, turn 4 gives 2.
    return game.getTurnCount() / 2;
}

int categoryOfRound(int subCategory) {
    const int category = categoryOfPuzzle(subCategory);
    return category == 0 ? kCategoryPuzzle : category;
}

std::string categoryWord(int subCategory) {
    std::string word = categoryWordOf(categoryOfRound(subCategory));
    // toupper needs a value in the unsigned char range, hence the lambda's parameter type.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return word;
}

// Turns 2 and 4 directly follow a turn by the same player.
std::string playCaption(int turnCount) { return turnCount == 2 || turnCount == 4 ? "Next" : "Play"; }

int result(const Game& game, ScoreWindowState state) {
    if (state == kScoreStateResigned) return game.resignedByMe() ? 2 : 1;
    if (state == kScoreStateGameOver) return game.getGameResult();
    return -1;
}

}  // namespace score_rules
