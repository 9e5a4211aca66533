#pragma once
// What the three maths puzzles share: the difficulty from the counter, the score tables and the level rule. The
// level rises at counters 5 and 18 and never above 2; the third miss in a row lowers it and takes the counter back.

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/maths/MathEquation.h"

class MathRules : public PuzzleRules {
public:
    std::array<int, 3> scoreTable() const override { return {10, 20, 30}; }

    void correct(RoundProgress& progress) const override;
    bool wrong(RoundProgress& progress) const override;
    void resume(RoundProgress& progress) const override;

protected:
    static MathDifficulty difficulty(const RoundProgress& progress) {
        return MathEquation::difficultyForCounter(progress.complexityCounter);
    }
};
