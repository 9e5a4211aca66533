#include "app/AppScreens.h"

#include "engine/core/Log.h"
#include "kit/WindowManager.h"

namespace {
WindowManager& windows() { return *WindowManager::sharedWindowManager(); }
kTransitionType kind(int transition) { return static_cast<kTransitionType>(transition); }
}  // namespace

void AppScreens::install() {
    static AppScreens screens;
    HubScreens::setShared(&screens);
    ScoreScreens::setShared(&screens);
}

void AppScreens::showMainMenu(int transition) { windows().showMainMenu(kind(transition), false, ""); }

void AppScreens::showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice,
                                 bool publishWin, bool adBreak, bool resignedAlert) {
    windows().showScoreWindow(game, windowType, kind(transition), postScore, pausesNotice, publishWin, adBreak,
                              resignedAlert);
}

void AppScreens::showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) {
    windows().showPracticeScoreWindow(game, kind(transition), submitScore, endedByPauses);
}

void AppScreens::resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                             const eng::Array* opponentQuestions, int transition) {
    using Resume =
        void (WindowManager::*)(const eng::Array*, const eng::Dictionary*, const eng::Array*, kTransitionType);
    static constexpr Resume kResumes[] = {
        &WindowManager::resumeCardPairWindow,       &WindowManager::resumeCardSequenceWindow,
        &WindowManager::resumeCircleSequenceWindow, &WindowManager::resumeWeightWindow,
        &WindowManager::resumeMissingNumberOrder,   &WindowManager::resumePuzzleWindow,
        &WindowManager::resumeMathWindow,           &WindowManager::resumeMissingOpWindow,
        &WindowManager::resumeMissingAnsOpWindow,
    };
    if (subCategory < 1 || subCategory > 9) return eng::log("No round of sub-category {} to resume", subCategory);
    (windows().*kResumes[subCategory - 1])(usedPowerUps, savedState, opponentQuestions, kind(transition));
}

void AppScreens::showCategorySelectionWindow(Game* game, int fromTag, int subCategory, const eng::Array* questions,
                                             int transition) {
    windows().showCategorySelectionWindow(game, static_cast<short>(fromTag), subCategory, questions, kind(transition));
}

void AppScreens::showReviewWindow(int subCategory, Game* game, int round, int backTag, bool practice, int transition) {
    using Review = void (WindowManager::*)(Game*, short, int, bool, kTransitionType);
    static constexpr Review kReviews[] = {
        &WindowManager::showCardPairReviewWindow,       &WindowManager::showCardSequenceReviewWindow,
        &WindowManager::showCircleSequenceReviewWindow, &WindowManager::showWeightReviewWindow,
        &WindowManager::showMissingNumberReviewWindow,  &WindowManager::showPuzzleReviewWindow,
        &WindowManager::showMathReviewWindow,           &WindowManager::showMissingOpReviewWindow,
        &WindowManager::showMissingAnsOpReviewWindow,
    };
    if (subCategory < 1 || subCategory > 9) return eng::log("No review of sub-category {}", subCategory);
    (windows().*kReviews[subCategory - 1])(game, static_cast<short>(round), backTag, practice, kind(transition));
}
