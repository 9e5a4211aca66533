// The match screens by sub-category: the round, a round resumed from its save, and a played round's review.
#include <iterator>

#include "engine/core/Log.h"
#include "kit/WindowManager.h"

namespace {
using Show = void (WindowManager::*)(const eng::Array*, const eng::Array*, kTransitionType);
using Resume = void (WindowManager::*)(const eng::Array*, const eng::Dictionary*, const eng::Array*, kTransitionType);
using Review = void (WindowManager::*)(Game*, short, int, bool, kTransitionType);

/// The three screens of each sub-category, 1 to 9 in order.
struct SubCategoryScreens {
    Show show;
    Resume resume;
    Review review;
};

constexpr SubCategoryScreens kScreens[] = {
    {&WindowManager::showCardPairWindow, &WindowManager::resumeCardPairWindow,
     &WindowManager::showCardPairReviewWindow},
    {&WindowManager::showCardSequenceWindow, &WindowManager::resumeCardSequenceWindow,
     &WindowManager::showCardSequenceReviewWindow},
    {&WindowManager::showCircleSequenceWindow, &WindowManager::resumeCircleSequenceWindow,
     &WindowManager::showCircleSequenceReviewWindow},
    {&WindowManager::showWeightWindow, &WindowManager::resumeWeightWindow, &WindowManager::showWeightReviewWindow},
    {&WindowManager::showMissingNumberOrder, &WindowManager::resumeMissingNumberOrder,
     &WindowManager::showMissingNumberReviewWindow},
    {&WindowManager::showPuzzleWindow, &WindowManager::resumePuzzleWindow, &WindowManager::showPuzzleReviewWindow},
    {&WindowManager::showMathWindow, &WindowManager::resumeMathWindow, &WindowManager::showMathReviewWindow},
    {&WindowManager::showMissingOpWindow, &WindowManager::resumeMissingOpWindow,
     &WindowManager::showMissingOpReviewWindow},
    {&WindowManager::showMissingAnsOpWindow, &WindowManager::resumeMissingAnsOpWindow,
     &WindowManager::showMissingAnsOpReviewWindow},
};

/// None for a sub-category that no puzzle has.
const SubCategoryScreens* screensOf(int subCategory) {
    if (subCategory < 1 || subCategory > static_cast<int>(std::size(kScreens))) return nullptr;
    return &kScreens[subCategory - 1];
}
}  // namespace

void WindowManager::showRoundOfSubCategory(int subCategory, const eng::Array* extra, const eng::Array* questions,
                                           kTransitionType t) {
    const SubCategoryScreens* screens = screensOf(subCategory);
    if (!screens) return eng::log("No round of sub-category {}", subCategory);
    (this->*screens->show)(extra, questions, t);
}

void WindowManager::resumeRoundOfSubCategory(int subCategory, const eng::Array* usedPowerUps,
                                             const eng::Dictionary* savedRound, const eng::Array* questions,
                                             kTransitionType t) {
    const SubCategoryScreens* screens = screensOf(subCategory);
    if (!screens) return eng::log("No round of sub-category {} to resume", subCategory);
    (this->*screens->resume)(usedPowerUps, savedRound, questions, t);
}

void WindowManager::showReviewOfSubCategory(int subCategory, Game* game, short round, int backTag, bool practice,
                                            kTransitionType t) {
    const SubCategoryScreens* screens = screensOf(subCategory);
    if (!screens) return eng::log("No review of sub-category {}", subCategory);
    (this->*screens->review)(game, round, backTag, practice, t);
}
