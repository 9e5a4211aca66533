// The round reviews: each sub-category's page class, given the match and the round, shown with its transition.
#include "kit/WindowManager.h"
#include "round/puzzles/bubbles/NumberOrderReviewWindow.h"
#include "round/puzzles/cardpair/CardPairReviewWindow.h"
#include "round/puzzles/cardsequence/CardSequenceReviewWindow.h"
#include "round/puzzles/maths/MissingAnsReviewWindow.h"
#include "round/puzzles/maths/MissingAnswerOptionReviewWindow.h"
#include "round/puzzles/maths/MissingOpReviewWindow.h"
#include "round/puzzles/path/CircleSequenceReviewWindow.h"
#include "round/puzzles/picture/PuzzleReviewWindow.h"
#include "round/puzzles/weights/WeightReviewWindow.h"

namespace {
// Shows the review page of a played round. Each public operation names its page class as the
// template argument, and the template creates the page, gives it the match and round, and passes
// it to the shared window manager. The data is set before showWindow, so the page is not shown
// empty. If the page cannot be created, nothing is shown and nothing is logged.
template <class Page>
void showReview(Game* game, short round, int backTag, bool practice, kTransitionType transition) {
    eng::Ref<Page> page = Page::create();
    if (!page) return;
    // The call goes through ReviewWindow, so a page must derive from it, and a setQuestionData
    // that the page class declares itself cannot hide the base's. Mind the order: backTag comes
    // before practice in the operations but after it here. int and bool convert silently, so
    // swapping them with backTag 7 and practice false would pass true and 0.
    static_cast<ReviewWindow&>(*page).setQuestionData(game, round, practice, backTag);
    WindowManager::sharedWindowManager()->showWindow(page.get(), transition);
}
}  // namespace

void WindowManager::showCardPairReviewWindow(Game* game, short round, int backTag, bool practice,
                                             kTransitionType transition) {
    // Page appears in no parameter, so it cannot be deduced and has to be written out in each
    // call.
    showReview<CardPairReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showCardSequenceReviewWindow(Game* game, short round, int backTag, bool practice,
                                                 kTransitionType transition) {
    showReview<CardSequenceReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showCircleSequenceReviewWindow(Game* game, short round, int backTag, bool practice,
                                                   kTransitionType transition) {
    showReview<CircleSequenceReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showWeightReviewWindow(Game* game, short round, int backTag, bool practice,
                                           kTransitionType transition) {
    showReview<WeightReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showMissingNumberReviewWindow(Game* game, short round, int backTag, bool practice,
                                                  kTransitionType transition) {
    // MissingNumber is reviewed by the NumberOrder page, the bubbles puzzle.
    showReview<NumberOrderReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showPuzzleReviewWindow(Game* game, short round, int backTag, bool practice,
                                           kTransitionType transition) {
    showReview<PuzzleReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showMathReviewWindow(Game* game, short round, int backTag, bool practice,
                                         kTransitionType transition) {
    // Math is reviewed by the MissingAns page, not to be confused with MissingAnswerOption below.
    showReview<MissingAnsReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showMissingOpReviewWindow(Game* game, short round, int backTag, bool practice,
                                              kTransitionType transition) {
    showReview<MissingOpReviewWindow>(game, round, backTag, practice, transition);
}

void WindowManager::showMissingAnsOpReviewWindow(Game* game, short round, int backTag, bool practice,
                                                 kTransitionType transition) {
    // MissingAnsOp is reviewed by the MissingAnswerOption page.
    showReview<MissingAnswerOptionReviewWindow>(game, round, backTag, practice, transition);
}
