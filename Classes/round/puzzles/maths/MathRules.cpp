#include "round/puzzles/maths/MathRules.h"

void MathRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    // After a drop from hard the counter is 4, so the level would otherwise rise a third time.
    progress.raiseLevelAt(5, 18);
}

bool MathRules::wrong(RoundProgress& progress) const {
    if (!progress.baseWrong()) return false;
    progress.fallBack({{18, 4}, {5, 1}});
    return true;
}

void MathRules::resume(RoundProgress& progress) const { progress.resumeLevel(4, 17); }
