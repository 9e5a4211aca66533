// The window manager's operations for the practice screens.
#include "engine/core/Log.h"
#include "kit/WindowManager.h"
#include "practice/GameEndLayer.h"
#include "practice/PracticePowerUpSelectionWin.h"
#include "practice/PracticeScoreWindow.h"
#include "practice/PracticeWindow.h"
#include "support/SoundManager.h"

// Builds a practice screen, gives it its data where it takes any, and passes it to showWindow
// last, so that a screen is filled before it is shown. A screen that cannot be built ends the
// operation early and nothing new is shown. The practice and result screens also play the swipe
// sound once showWindow has returned, but just for the slides from the left or right.
void WindowManager::showPracticeWindow(kTransitionType transition) {
    eng::Ref<PracticeWindow> screen = PracticeWindow::getPracticeWindowFromUIFile();
    if (!screen) {
        eng::log("WindowManager: the practice screen cannot be read");
        return;
    }
    showWindow(screen, transition);
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void WindowManager::showPracticeScoreWindow(Game* game, kTransitionType transition, bool submitToSocial,
                                            bool endedByPauses) {
    eng::Ref<PracticeScoreWindow> screen = PracticeScoreWindow::getPracticeScoreWindowFromUIFile();
    if (!screen) {
        eng::log("WindowManager: the practice result cannot be read");
        return;
    }
    screen->setWindowForData(game, submitToSocial, endedByPauses);
    showWindow(screen, transition);
    // Other transitions, such as kTransitionReplace, stay silent, because the sound goes with a
    // sideways movement.
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void WindowManager::showPracticePowerUpWindow(int subCategory, Game* game, kTransitionType transition) {
    eng::Ref<PracticePowerUpSelectionWin> screen =
        PracticePowerUpSelectionWin::getPracticePowerUpSelectionWinFromUIFile();
    if (!screen) {
        eng::log("WindowManager: the practice power-up choice cannot be read");
        return;
    }
    // The caller gives the sub-category first, while the screen takes the game first.
    screen->setWindowForData(game, subCategory);
    showWindow(screen, transition);
}

void WindowManager::showGameEndWindow(int score) {
    eng::Ref<GameEndLayer> screen = GameEndLayer::create();
    if (!screen) return;
    screen->setScore(score);
    // Callers cannot choose the transition here: the end screen comes in with kTransitionReplace,
    // which has no swipe sound.
    showWindow(screen, kTransitionReplace);
}
