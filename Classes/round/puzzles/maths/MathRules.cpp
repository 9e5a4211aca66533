#include "round/puzzles/maths/MathRules.h"

void MathRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    // After a drop from hard the counter is 4, so the level would otherwise rise a third time.
    if (progress.complexityCounter == 5 || progress.complexityCounter == 18) progress.raiseLevel();
}

bool MathRules::wrong(RoundProgress& progress) const {
    if (!progress.baseWrong()) return false;
    if (progress.complexityCounter >= 18)
        progress.complexityCounter = 4;
    else if (progress.complexityCounter >= 5)
        progress.complexityCounter = 1;
    return true;
}

void MathRules::resume(RoundProgress& progress) const {
    if (progress.complexityCounter > 17)
        progress.scoreLevel = 2;
    else if (progress.complexityCounter > 4)
        progress.scoreLevel = 1;
}
