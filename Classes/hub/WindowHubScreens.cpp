/*
 * Passes the hub's requests for other screens on to WindowManager. The hub calls through the
 * HubScreens interface with plain integers, and the methods here turn these into the window
 * manager's own types. bindWhenUnset() has to run before the hub needs a screen, unless another
 * implementation has been set.
 */
#include "hub/WindowHubScreens.h"

#include "kit/WindowManager.h"

void WindowHubScreens::bindWhenUnset() {
    // HubScreens is handed a plain pointer, so the object is static and stays alive after this
    // call returns. An implementation set earlier is left in place, and repeated calls change
    // nothing.
    static WindowHubScreens screens;
    if (!HubScreens::shared()) HubScreens::setShared(&screens);
}

void WindowHubScreens::showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice,
                                       bool publishWin, bool adBreak, bool resignedAlert) {
    // The transition is cast without a range check, so callers must pass a valid kTransitionType
    // value.
    WindowManager::sharedWindowManager()->showScoreWindow(game, windowType, static_cast<kTransitionType>(transition),
                                                          postScore, pausesNotice, publishWin, adBreak, resignedAlert);
}

void WindowHubScreens::showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) {
    WindowManager::sharedWindowManager()->showPracticeScoreWindow(game, static_cast<kTransitionType>(transition),
                                                                  submitScore, endedByPauses);
}

void WindowHubScreens::resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                                   const eng::Array* opponentQuestions, int transition) {
    using Resume = void (WindowManager::*)(eng::Array*, eng::Dictionary*, eng::Array*, kTransitionType);
    // Indexed by sub-category, 1 to 9.
    static constexpr Resume kResume[] = {
        &WindowManager::resumeCardPairWindow,       &WindowManager::resumeCardSequenceWindow,
        &WindowManager::resumeCircleSequenceWindow, &WindowManager::resumeWeightWindow,
        &WindowManager::resumeMissingNumberOrder,   &WindowManager::resumePuzzleWindow,
        &WindowManager::resumeMathWindow,           &WindowManager::resumeMissingOpWindow,
        &WindowManager::resumeMissingAnsOpWindow,
    };
    // The check guards the table lookup below: 1 picks the first entry, card pairs, and 9 the
    // last. Other numbers open no window, and the caller is not told. A new sub-category needs
    // both a table entry and a higher limit here.
    if (subCategory < 1 || subCategory > 9) return;
    // The switcher's operations take plain pointers; the round reads the saved state and never changes it.
    (WindowManager::sharedWindowManager()->*kResume[subCategory - 1])(
        const_cast<eng::Array*>(usedPowerUps), const_cast<eng::Dictionary*>(savedState),
        const_cast<eng::Array*>(opponentQuestions), static_cast<kTransitionType>(transition));
}
