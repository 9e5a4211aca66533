/*
 * Applies one answer at a time to the round's counters: a right answer pays by the level held at
 * that moment and lengthens the streak, while a miss ends the streak and lengthens the run of
 * misses. Level and difficulty counter move separately, so a caller uses raiseLevelAt after adding
 * to the counter and fallBack after a lowered level.
 */
#include "round/puzzles/RoundProgress.h"

#include <algorithm>

std::optional<size_t> ScoreTables::milestone(int streak) {
    for (size_t i = 0; i < kStreakMilestones.size(); ++i)
        if (kStreakMilestones[i] == streak) return i;
    return std::nullopt;
}

void RoundProgress::baseCorrect(const ScoreTables& tables) {
    steps.controllerStep = true;
    ++correctCount;
    wrongStreak = 0;
    addPoints(tables.points);
    increaseStreak(tables.bonuses);
    ++complexityCounter;
    ++answeredCount;
}

bool RoundProgress::baseWrong() {
    steps.controllerStep = true;
    countMiss();
    // The miss is already counted here, so misses 3, 6 and 9 of a run lower the level; at level 0
    // the result is false.
    if (wrongStreak % 3 != 0 || scoreLevel <= 0) return false;
    --scoreLevel;
    return true;
}

void RoundProgress::countMiss() {
    breakStreak();
    ++answeredCount;
}

void RoundProgress::breakStreak() {
    streak = 0;
    steps.miss = ++wrongStreak;
}

void RoundProgress::addPoints(const std::array<int, 3>& points) {
    steps.paidLevel = static_cast<size_t>(std::clamp(scoreLevel, 0, 2));
    score += points[*steps.paidLevel];
}

void RoundProgress::increaseStreak(const std::array<int, 11>& bonuses) {
    ++streak;
    score += streakBonus(streak, bonuses);
}

void RoundProgress::raiseLevel() { scoreLevel = std::min(scoreLevel + 1, 2); }

void RoundProgress::raiseLevelAt(int first, int second) {
    if (complexityCounter == first || complexityCounter == second) raiseLevel();
}

void RoundProgress::fallBack(std::initializer_list<std::pair<int, int>> bands) {
    // With {15, 10}, {10, 5}, {5, 1}, a counter of 12 misses the first band and becomes 5.
    for (const auto& [from, to] : bands)
        if (complexityCounter >= from) {
            complexityCounter = to;
            return;
        }
}

void RoundProgress::resumeLevel(int mediumAbove, int hardAbove) {
    // The higher bound must be tested first, or level 2 would never be reached.
    if (complexityCounter > hardAbove)
        scoreLevel = 2;
    else if (complexityCounter > mediumAbove)
        scoreLevel = 1;
}

int RoundProgress::streakBonus(int streak, const std::array<int, 11>& bonuses) {
    // A bonus of 0 or less pays nothing.
    const std::optional<size_t> at = ScoreTables::milestone(streak);
    return at ? std::max(bonuses[*at], 0) : 0;
}
