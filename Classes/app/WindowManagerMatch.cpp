// The match screens of the table of puzzles: the round, a round resumed from its save, and a played round's review,
// by sub-category; the operations of each puzzle open the screens of its own row.
#include <concepts>

#include "engine/core/Log.h"
#include "kit/WindowManager.h"
#include "round/ReviewWindow.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/bubbles/NumberOrder.h"
#include "round/puzzles/bubbles/NumberOrderReviewWindow.h"
#include "round/puzzles/cardpair/CardPair.h"
#include "round/puzzles/cardpair/CardPairReviewWindow.h"
#include "round/puzzles/cardsequence/CardSequence.h"
#include "round/puzzles/cardsequence/CardSequenceReviewWindow.h"
#include "round/puzzles/maths/MissingAns.h"
#include "round/puzzles/maths/MissingAnsReviewWindow.h"
#include "round/puzzles/maths/MissingAnswerOption.h"
#include "round/puzzles/maths/MissingAnswerOptionReviewWindow.h"
#include "round/puzzles/maths/MissingOp.h"
#include "round/puzzles/maths/MissingOpReviewWindow.h"
#include "round/puzzles/path/CircleSequence.h"
#include "round/puzzles/path/CircleSequenceReviewWindow.h"
#include "round/puzzles/picture/PuzzleLayer.h"
#include "round/puzzles/picture/PuzzleReviewWindow.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"
#include "round/puzzles/weights/WeightReviewWindow.h"

namespace {
/// A new round screen: through create(), or node() where the screen is made by that name.
template <class Screen>
eng::Ref<Screen> makeScreen() {
    // The test asks for a create() without arguments that returns exactly a reference to this
    // Screen. A create() inherited from a base, returning a reference to the base, does not match
    // and leads to node(). The branch not taken is discarded at compile time, so a screen needs
    // only one of the two functions.
    if constexpr (requires {
                      { Screen::create() } -> std::same_as<eng::Ref<Screen>>;
                  })
        return Screen::create();
    else
        return Screen::node();
}
}  // namespace

// Opens a fresh round. The sub-category is turned into a Row type, and the lambda is compiled for
// the rows of the table, so a new puzzle's screen must offer setQuestions and
// runRoundStartAnimation with these arguments.
void WindowManager::showRoundOfSubCategory(int subCategory, const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType t) {
    const bool known = visitPuzzleKind(subCategory, [&]<class Row>() {
        eng::Ref<typename Row::Screen> screen = makeScreen<typename Row::Screen>();
        // This leaves only the lambda. The sub-category still counts as known, so a screen that
        // could not be made is not reported by the log line below.
        if (!screen) return;
        // The order is reversed here: this function receives extra first, the screen takes
        // questions first. Both are array pointers, so the compiler would not notice a swap.
        screen->setQuestions(questions, extra);
        screen->runRoundStartAnimation();
        showWindow(screen.get(), t);
    });
    if (!known) eng::log("No round of sub-category {}", subCategory);
}

// Continues a saved round. The questions are passed beside the save, and the round-start animation
// of a fresh round is not run.
void WindowManager::resumeRoundOfSubCategory(int subCategory, const eng::Array* usedPowerUps,
                                             const eng::Dictionary* savedRound, const eng::Array* questions,
                                             kTransitionType t) {
    const bool known = visitPuzzleKind(subCategory, [&]<class Row>() {
        eng::Ref<typename Row::Screen> screen = makeScreen<typename Row::Screen>();
        if (!screen) return;
        // Again questions come first, although they are the third of the data arguments above.
        // Exchanging them with usedPowerUps would compile, as both have the same type.
        screen->resumeGameFromData(questions, usedPowerUps, savedRound);
        showWindow(screen.get(), t);
    });
    if (!known) eng::log("No round of sub-category {} to resume", subCategory);
}

// Opens the review page of the row instead of its round screen. Game and round are passed on
// untested, so the page's own setQuestionData has to cope with whatever the caller gives.
void WindowManager::showReviewOfSubCategory(int subCategory, Game* game, short round, int backTag, bool practice,
                                            kTransitionType t) {
    const bool known = visitPuzzleKind(subCategory, [&]<class Row>() {
        eng::Ref<typename Row::Review> page = Row::Review::create();
        if (!page) return;
        // Called through the base class, so that a function of the same name in a review page
        // cannot hide this one. The practice flag goes before the back tag, the reverse of this
        // function's parameters. Swapped, they would still compile: a tag of 5 with practice false
        // would arrive as practice true and tag 0.
        static_cast<ReviewWindow&>(*page).setQuestionData(game, round, practice, backTag);
        showWindow(page.get(), t);
    });
    if (!known) eng::log("No review of sub-category {}", subCategory);
}

// The operations from here on name a screen class instead of a number: subCategoryOf gives the
// sub-category, and the general operation looks the row up again. A changed number therefore needs
// no edit here.
void WindowManager::showCardPairWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<CardPair>(), extra, questions, t);
}

// The used power-ups come first and the questions last, unlike the show operation, where the
// questions follow the extra data directly.
void WindowManager::resumeCardPairWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                         const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<CardPair>(), usedPowerUps, savedRound, questions, t);
}

// The review is looked up by the review class, not by the round screen. Both classes have to stand
// in the same row, or a played round would open another puzzle's review.
void WindowManager::showCardPairReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<CardPairReviewWindow>(), game, round, backTag, practice, t);
}

void WindowManager::showCardSequenceWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<CardSequence>(), extra, questions, t);
}

// The saved round must come from this same puzzle: nothing on this path compares the save with the
// sub-category.
void WindowManager::resumeCardSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<CardSequence>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showCardSequenceReviewWindow(Game* game, short round, int backTag, bool practice,
                                                 kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<CardSequenceReviewWindow>(), game, round, backTag, practice, t);
}

// The transition is passed through untouched down to showWindow, which also means that an overlay
// would lay the round over the running scene.
void WindowManager::showCircleSequenceWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<CircleSequence>(), extra, questions, t);
}

void WindowManager::resumeCircleSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                               const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<CircleSequence>(), usedPowerUps, savedRound, questions, t);
}

// The back tag and the practice flag keep this order through the wrappers; only the general
// operation exchanges them for the page.
void WindowManager::showCircleSequenceReviewWindow(Game* game, short round, int backTag, bool practice,
                                                   kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<CircleSequenceReviewWindow>(), game, round, backTag, practice, t);
}

// The round screen of this puzzle is WeightQuestionLayer, so that is the class to look for in the
// table.
void WindowManager::showWeightWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<WeightQuestionLayer>(), extra, questions, t);
}

void WindowManager::resumeWeightWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                       const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<WeightQuestionLayer>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showWeightReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<WeightReviewWindow>(), game, round, backTag, practice, t);
}

// The names differ here: this operation, its resume and the missing-number review all belong to
// NumberOrder, not to the maths screens with "Missing" in their names.
void WindowManager::showMissingNumberOrder(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<NumberOrder>(), extra, questions, t);
}

void WindowManager::resumeMissingNumberOrder(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<NumberOrder>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showMissingNumberReviewWindow(Game* game, short round, int backTag, bool practice,
                                                  kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<NumberOrderReviewWindow>(), game, round, backTag, practice, t);
}

// Opens one particular puzzle, the PuzzleLayer of the picture folder. To open a round by number,
// whichever puzzle it is, call showRoundOfSubCategory.
void WindowManager::showPuzzleWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<PuzzleLayer>(), extra, questions, t);
}

void WindowManager::resumePuzzleWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                       const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<PuzzleLayer>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showPuzzleReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<PuzzleReviewWindow>(), game, round, backTag, practice, t);
}

// "Math" stands for the MissingAns screen alone; the other two maths puzzles have operations of
// their own below.
void WindowManager::showMathWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<MissingAns>(), extra, questions, t);
}

void WindowManager::resumeMathWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                     const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<MissingAns>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showMathReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<MissingAnsReviewWindow>(), game, round, backTag, practice, t);
}

// MissingOp and the MissingAnswerOption screen further down are separate classes with similar
// operation names, so check the class in the angle brackets when changing one of them.
void WindowManager::showMissingOpWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<MissingOp>(), extra, questions, t);
}

void WindowManager::resumeMissingOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                          const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<MissingOp>(), usedPowerUps, savedRound, questions, t);
}

void WindowManager::showMissingOpReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<MissingOpReviewWindow>(), game, round, backTag, practice, t);
}

// Shows MissingAnswerOption, not a mixture of MissingAns and MissingOp.
void WindowManager::showMissingAnsOpWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType t) {
    showRoundOfSubCategory(subCategoryOf<MissingAnswerOption>(), extra, questions, t);
}

void WindowManager::resumeMissingAnsOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                             const eng::Array* questions, kTransitionType t) {
    resumeRoundOfSubCategory(subCategoryOf<MissingAnswerOption>(), usedPowerUps, savedRound, questions, t);
}

// As with the other reviews, a page that cannot be created leaves the current screen in place, and
// nothing is returned to tell the caller.
void WindowManager::showMissingAnsOpReviewWindow(Game* game, short round, int backTag, bool practice,
                                                 kTransitionType t) {
    showReviewOfSubCategory(subCategoryOf<MissingAnswerOptionReviewWindow>(), game, round, backTag, practice, t);
}
