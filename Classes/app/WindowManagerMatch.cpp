// The match screens by sub-category: the round, a round resumed from its save, and a played round's review.
#include "engine/core/Log.h"
#include "kit/WindowManager.h"

void WindowManager::showRoundOfSubCategory(int subCategory, const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType t) {
    switch (subCategory) {
        case 1:
            return showCardPairWindow(extra, questions, t);
        case 2:
            return showCardSequenceWindow(extra, questions, t);
        case 3:
            return showCircleSequenceWindow(extra, questions, t);
        case 4:
            return showWeightWindow(extra, questions, t);
        case 5:
            return showMissingNumberOrder(extra, questions, t);
        case 6:
            return showPuzzleWindow(extra, questions, t);
        case 7:
            return showMathWindow(extra, questions, t);
        case 8:
            return showMissingOpWindow(extra, questions, t);
        case 9:
            return showMissingAnsOpWindow(extra, questions, t);
        default:
            return eng::log("No round of sub-category {}", subCategory);
    }
}

void WindowManager::resumeRoundOfSubCategory(int subCategory, const eng::Array* usedPowerUps,
                                             const eng::Dictionary* savedRound, const eng::Array* questions,
                                             kTransitionType t) {
    switch (subCategory) {
        case 1:
            return resumeCardPairWindow(usedPowerUps, savedRound, questions, t);
        case 2:
            return resumeCardSequenceWindow(usedPowerUps, savedRound, questions, t);
        case 3:
            return resumeCircleSequenceWindow(usedPowerUps, savedRound, questions, t);
        case 4:
            return resumeWeightWindow(usedPowerUps, savedRound, questions, t);
        case 5:
            return resumeMissingNumberOrder(usedPowerUps, savedRound, questions, t);
        case 6:
            return resumePuzzleWindow(usedPowerUps, savedRound, questions, t);
        case 7:
            return resumeMathWindow(usedPowerUps, savedRound, questions, t);
        case 8:
            return resumeMissingOpWindow(usedPowerUps, savedRound, questions, t);
        case 9:
            return resumeMissingAnsOpWindow(usedPowerUps, savedRound, questions, t);
        default:
            return eng::log("No round of sub-category {} to resume", subCategory);
    }
}

void WindowManager::showReviewOfSubCategory(int subCategory, Game* game, short round, int backTag, bool practice,
                                            kTransitionType t) {
    switch (subCategory) {
        case 1:
            return showCardPairReviewWindow(game, round, backTag, practice, t);
        case 2:
            return showCardSequenceReviewWindow(game, round, backTag, practice, t);
        case 3:
            return showCircleSequenceReviewWindow(game, round, backTag, practice, t);
        case 4:
            return showWeightReviewWindow(game, round, backTag, practice, t);
        case 5:
            return showMissingNumberReviewWindow(game, round, backTag, practice, t);
        case 6:
            return showPuzzleReviewWindow(game, round, backTag, practice, t);
        case 7:
            return showMathReviewWindow(game, round, backTag, practice, t);
        case 8:
            return showMissingOpReviewWindow(game, round, backTag, practice, t);
        case 9:
            return showMissingAnsOpReviewWindow(game, round, backTag, practice, t);
        default:
            return eng::log("No review of sub-category {}", subCategory);
    }
}
