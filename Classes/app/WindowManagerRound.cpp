// The how-to windows of the puzzles, which help and practice open.
#include "kit/WindowManager.h"
#include "round/TutorialWindow.h"

void WindowManager::showTutorial(int subCategory, const eng::Array* questions, const eng::Array* opponentQuestions,
                                 int originTag, kTransitionType transition, bool dim) {
    auto window = TutorialWindow::getTutorialWindowFromCCB(subCategory);
    if (!window) return;
    window->setWindowData(subCategory, questions, opponentQuestions, originTag, dim);
    showWindow(window.get(), transition);
}
