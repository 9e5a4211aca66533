// The round screens: a new round over the running scene, a round resumed from its local save, and the how-to
// windows that help and practice open.
#include "kit/WindowManager.h"
#include "round/TutorialWindow.h"
#include "round/puzzles/cardpair/CardPair.h"

void WindowManager::showCardPairWindow(const eng::Array* extra, const eng::Array* questions,
                                       kTransitionType transition) {
    auto layer = CardPair::create();
    if (!layer) return;
    layer->setQuestions(questions, extra);
    layer->runRoundStartAnimation();
    showWindow(layer.get(), transition);
}

void WindowManager::resumeCardPairWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                         const eng::Array* questions, kTransitionType transition) {
    auto layer = CardPair::create();
    if (!layer) return;
    layer->resumeGameFromData(questions, usedPowerUps, savedRound);
    showWindow(layer.get(), transition);
}

void WindowManager::showTutorial(int subCategory, const eng::Array* questions, const eng::Array* opponentQuestions,
                                 int originTag, kTransitionType transition, bool dim) {
    auto window = TutorialWindow::getTutorialWindowFromCCB(subCategory);
    if (!window) return;
    window->setWindowData(subCategory, questions, opponentQuestions, originTag, dim);
    showWindow(window.get(), transition);
}
