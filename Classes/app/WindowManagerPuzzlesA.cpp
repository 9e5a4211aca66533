// The rounds of the path, card sequence, bubbles and picture puzzles: a new round starts under its start overlay; a
// resumed one rebuilds its question from the save.
#include "kit/WindowManager.h"
#include "round/puzzles/bubbles/NumberOrder.h"
#include "round/puzzles/cardsequence/CardSequence.h"
#include "round/puzzles/path/CircleSequence.h"
#include "round/puzzles/picture/PuzzleLayer.h"

namespace {
// Opens puzzle rounds through two shared templates, one for a new round and one for a saved round.
// Each public operation just picks the screen class and passes its arguments on. The templates
// fill the screen first and call showWindow last, so a round is not shown without its questions.
// When the factory gives no screen, the operation ends quietly and nothing new is shown.
template <class Screen>
void showRound(WindowManager& windows, eng::Ref<Screen> screen, const eng::Array* extra, const eng::Array* questions,
               kTransitionType transition) {
    if (!screen) return;
    // The order turns round here: the operations take extra before questions, setQuestions takes
    // questions first. Both are eng::Array pointers, so the compiler would not notice a swap.
    screen->setQuestions(questions, extra);
    screen->runRoundStartAnimation();
    windows.showWindow(screen.get(), transition);
}

// The counterpart of showRound for a saved round. It does not call runRoundStartAnimation, since
// the round has already begun.
template <class Screen>
void resumeRound(WindowManager& windows, eng::Ref<Screen> screen, const eng::Array* usedPowerUps,
                 const eng::Dictionary* savedRound, const eng::Array* questions, kTransitionType transition) {
    if (!screen) return;
    // Questions move to the front here too; usedPowerUps has the same type, so a swap would
    // compile.
    screen->resumeGameFromData(questions, usedPowerUps, savedRound);
    windows.showWindow(screen.get(), transition);
}
}  // namespace

void WindowManager::showCircleSequenceWindow(const eng::Array* extra, const eng::Array* questions,
                                             kTransitionType transition) {
    // Screen is deduced from the eng::Ref that the factory returns, so a factory for a new puzzle
    // must return a Ref and not a plain pointer.
    showRound(*this, CircleSequence::create(), extra, questions, transition);
}

void WindowManager::resumeCircleSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                               const eng::Array* questions, kTransitionType transition) {
    resumeRound(*this, CircleSequence::create(), usedPowerUps, savedRound, questions, transition);
}

void WindowManager::showCardSequenceWindow(const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType transition) {
    showRound(*this, CardSequence::create(), extra, questions, transition);
}

void WindowManager::resumeCardSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType transition) {
    resumeRound(*this, CardSequence::create(), usedPowerUps, savedRound, questions, transition);
}

// The bubbles puzzle: the operation says MissingNumberOrder, the screen class is NumberOrder, and
// its factory is node() instead of create().
void WindowManager::showMissingNumberOrder(const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType transition) {
    showRound(*this, NumberOrder::node(), extra, questions, transition);
}

void WindowManager::resumeMissingNumberOrder(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType transition) {
    resumeRound(*this, NumberOrder::node(), usedPowerUps, savedRound, questions, transition);
}

void WindowManager::showPuzzleWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition) {
    showRound(*this, PuzzleLayer::create(), extra, questions, transition);
}

void WindowManager::resumePuzzleWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                       const eng::Array* questions, kTransitionType transition) {
    resumeRound(*this, PuzzleLayer::create(), usedPowerUps, savedRound, questions, transition);
}
