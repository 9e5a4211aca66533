// The round screens: a new round over the running scene, or a round resumed from its local save.
#include "kit/WindowManager.h"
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
