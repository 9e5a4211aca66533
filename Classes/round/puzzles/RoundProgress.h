#pragma once
// How far a round has come, as the round controller counts it: the difficulty counter and score level that the
// puzzles' level rules move, the streaks and the score. The puzzles' rules change it; the controller shows it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

/// What a puzzle pays: the points of a right answer at score levels 0, 1 and 2, and the bonus of each streak
/// milestone. The round screens and the rules read the same tables.
struct ScoreTables {
    /// The streaks that pay a bonus, in the order of the bonus table.
    static constexpr std::array<int, 11> kStreakMilestones{3, 6, 10, 12, 15, 20, 22, 25, 30, 35, 50};
    /// What every puzzle pays at them.
    static constexpr std::array<int, 11> kStreakBonuses{10, 20, 30, 30, 40, 50, 50, 60, 70, 80, 100};
    /// The milestone's place in the bonus table; none for a streak that is no milestone.
    static std::optional<size_t> milestone(int streak);

    std::array<int, 3> points{};
    std::array<int, 11> bonuses = kStreakBonuses;
};

struct RoundProgress {
    /// What the steps of one answer did, for the round screen to show it: whether the controller's own answer step
    /// ran (the answer is reported to analytics only then), the score level whose points were paid, and the miss's
    /// place in its run of misses (0 for none), which its voice-over says. A screen reads it from a progress made for
    /// that one answer.
    struct AnswerSteps {
        bool controllerStep = false;
        std::optional<size_t> paidLevel;
        int miss = 0;
    };

    int complexityCounter = 1;  // each puzzle's difficulty counter; one more for every right answer
    int scoreLevel = 0;         // 0, 1 or 2: indexes the puzzle's score table
    int streak = 0;             // right answers in a row
    int wrongStreak = 0;        // wrong answers in a row (in the bubbles puzzle, in the whole round)
    int correctCount = 0;
    int answeredCount = 0;
    int score = 0;  // points and streak bonuses
    AnswerSteps steps;

    /// The controller's right answer: the points of the score level, the streak with its bonus, counter + 1.
    void baseCorrect(const ScoreTables& tables);
    /// The controller's wrong answer: true when the level was lowered, at every third miss in a row.
    bool baseWrong();
    /// A miss as the puzzles count it that do not use the controller's wrong answer: the streak broken, one more
    /// answer.
    void countMiss();
    /// The streak is over and the run of misses one longer.
    void breakStreak();

    /// The points of the score level (held within 0-2), added to the score.
    void addPoints(const std::array<int, 3>& points);
    /// One more right answer in a row, with the bonus of a milestone streak.
    void increaseStreak(const std::array<int, 11>& bonuses = ScoreTables::kStreakBonuses);
    /// Raises the score level by one, never above 2.
    void raiseLevel();
    /// The level rises when the counter has just reached the first value, and again at the second.
    void raiseLevelAt(int first, int second);
    /// The counter falls back after a lowered level: the first band {from, to} whose from the counter has reached
    /// (bands highest first) sets it to `to`; a counter below them all stays.
    void fallBack(std::initializer_list<std::pair<int, int>> bands);
    /// A resumed round's level, from the counter: 2 above hardAbove, 1 above mediumAbove; a lower counter keeps it.
    void resumeLevel(int mediumAbove, int hardAbove);

    /// The bonus paid when the streak reaches a milestone (3, 6, 10 ... 50); 0 at any other streak.
    static int streakBonus(int streak, const std::array<int, 11>& bonuses = ScoreTables::kStreakBonuses);
};
