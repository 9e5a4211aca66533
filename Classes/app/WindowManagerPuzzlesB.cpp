// The rounds of the weights puzzle and the three maths puzzles.
#include "kit/WindowManager.h"
#include "round/puzzles/maths/MissingAns.h"
#include "round/puzzles/maths/MissingAnswerOption.h"
#include "round/puzzles/maths/MissingOp.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"

namespace {
// Starts or resumes the weights and maths rounds, with one template for each case. The round is
// created by the calling operation, filled by the template and then passed to the shared window
// manager. The templates are free functions without a manager parameter, so they fetch the shared
// one and do not use the object the operation was called on. A null round ends either path before
// anything is shown.
template <class Round>
void startRound(eng::Ref<Round> round, const eng::Array* extra, const eng::Array* opponentQuestions,
                kTransitionType transition) {
    if (!round) return;
    // The second array given to startRound becomes the first argument here. Both have the same
    // type, so the order must be kept by hand.
    round->setQuestions(opponentQuestions, extra);
    round->runRoundStartAnimation();
    WindowManager::sharedWindowManager()->showWindow(round.get(), transition);
}

// Round needs just a resumeGameFromData with this argument order and a type showWindow accepts; no
// common base class is named. The start animation is left out, as the round is already under way.
template <class Round>
void resumeRound(eng::Ref<Round> round, const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                 const eng::Array* questions, kTransitionType transition) {
    // The test must come before the restore, which would otherwise go through a null reference.
    if (!round) return;
    round->resumeGameFromData(questions, usedPowerUps, savedRound);
    WindowManager::sharedWindowManager()->showWindow(round.get(), transition);
}
}  // namespace

void WindowManager::showWeightWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition) {
    startRound(WeightQuestionLayer::create(), extra, questions, transition);
}

void WindowManager::resumeWeightWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                       const eng::Array* questions, kTransitionType transition) {
    resumeRound(WeightQuestionLayer::create(), usedPowerUps, savedRound, questions, transition);
}

void WindowManager::showMathWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition) {
    // The maths operations and their classes differ in name: Math opens MissingAns, MissingOp
    // opens MissingOp, and MissingAnsOp opens MissingAnswerOption.
    startRound(MissingAns::node(), extra, questions, transition);
}

void WindowManager::resumeMathWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                     const eng::Array* questions, kTransitionType transition) {
    // A saved round must be resumed with the class that showMathWindow starts, so change the two
    // together.
    resumeRound(MissingAns::node(), usedPowerUps, savedRound, questions, transition);
}

void WindowManager::showMissingOpWindow(const eng::Array* extra, const eng::Array* questions,
                                        kTransitionType transition) {
    startRound(MissingOp::node(), extra, questions, transition);
}

void WindowManager::resumeMissingOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                          const eng::Array* questions, kTransitionType transition) {
    resumeRound(MissingOp::node(), usedPowerUps, savedRound, questions, transition);
}

void WindowManager::showMissingAnsOpWindow(const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType transition) {
    startRound(MissingAnswerOption::node(), extra, questions, transition);
}

void WindowManager::resumeMissingAnsOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType transition) {
    resumeRound(MissingAnswerOption::node(), usedPowerUps, savedRound, questions, transition);
}
