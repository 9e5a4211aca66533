#include "round/puzzles/RoundProgress.h"

#include <algorithm>

namespace {
// Every puzzle pays the same bonuses.
constexpr int kMilestones[] = {3, 6, 10, 12, 15, 20, 22, 25, 30, 35, 50};
constexpr int kBonuses[] = {10, 20, 30, 30, 40, 50, 50, 60, 70, 80, 100};
}  // namespace

void RoundProgress::baseCorrect(const std::array<int, 3>& points) {
    ++correctCount;
    wrongStreak = 0;
    addPoints(points);
    increaseStreak();
    ++complexityCounter;
    ++answeredCount;
}

bool RoundProgress::baseWrong() {
    countMiss();
    if (wrongStreak % 3 != 0 || scoreLevel <= 0) return false;
    --scoreLevel;
    return true;
}

void RoundProgress::countMiss() {
    streak = 0;
    ++wrongStreak;
    ++answeredCount;
}

void RoundProgress::addPoints(const std::array<int, 3>& points) {
    score += points[static_cast<size_t>(std::clamp(scoreLevel, 0, 2))];
}

void RoundProgress::increaseStreak() {
    ++streak;
    score += streakBonus(streak);
}

void RoundProgress::raiseLevel() { scoreLevel = std::min(scoreLevel + 1, 2); }

int RoundProgress::streakBonus(int streak) {
    for (size_t i = 0; i < std::size(kMilestones); ++i)
        if (kMilestones[i] == streak) return kBonuses[i];
    return 0;
}
