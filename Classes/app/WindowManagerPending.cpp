// The operations whose screens are not in the game yet: each says so in the log and shows nothing. As a screen
// lands, its operation builds it, hands it its data and passes it to showWindow.
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "kit/WindowManager.h"

namespace {
void notBuilt(const char* screen) { eng::log("WindowManager: {} is not built yet", screen); }
}  // namespace

// pending: UserStatsWindow
void WindowManager::showUserStatsWindow() { notBuilt("UserStatsWindow"); }

// pending: PokeShop
void WindowManager::showPokeShop(Game*, int, int, kTransitionType, bool) { notBuilt("PokeShop"); }

// pending: TutorialWindow
void WindowManager::showTutorial(int, const eng::Array*, const eng::Array*, int, kTransitionType, bool) {
    notBuilt("TutorialWindow");
}

// pending: PracticeWindow
void WindowManager::showPracticeWindow(kTransitionType) { notBuilt("PracticeWindow"); }

// pending: PracticeScoreWindow
void WindowManager::showPracticeScoreWindow(Game*, kTransitionType, bool, bool) { notBuilt("PracticeScoreWindow"); }

// pending: LeaderBoardWindow
void WindowManager::showLeaderBoardWindow(kTransitionType) { notBuilt("LeaderBoardWindow"); }

// pending: GiftPopupWithLeaderboard
void WindowManager::showGiftPopup(const std::string&) { notBuilt("GiftPopupWithLeaderboard"); }

// pending: GiftRequestPopup
eng::Ref<eng::Node> WindowManager::showGiftRequestPopup(const std::string&) {
    notBuilt("GiftRequestPopup");
    return nullptr;
}

// pending: CardPair
void WindowManager::showCardPairWindow(const eng::Array*, const eng::Array*, kTransitionType) { notBuilt("CardPair"); }

// pending: CardPair
void WindowManager::resumeCardPairWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                         kTransitionType) {
    notBuilt("CardPair");
}

// pending: CardPairReviewWindow
void WindowManager::showCardPairReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("CardPairReviewWindow");
}

// pending: CardSequence
void WindowManager::showCardSequenceWindow(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("CardSequence");
}

// pending: CardSequence
void WindowManager::resumeCardSequenceWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                             kTransitionType) {
    notBuilt("CardSequence");
}

// pending: CardSequenceReviewWindow
void WindowManager::showCardSequenceReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("CardSequenceReviewWindow");
}

// pending: CircleSequence
void WindowManager::showCircleSequenceWindow(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("CircleSequence");
}

// pending: CircleSequence
void WindowManager::resumeCircleSequenceWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                               kTransitionType) {
    notBuilt("CircleSequence");
}

// pending: CircleSequenceReviewWindow
void WindowManager::showCircleSequenceReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("CircleSequenceReviewWindow");
}

// pending: WeightQuestionLayer
void WindowManager::showWeightWindow(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("WeightQuestionLayer");
}

// pending: WeightQuestionLayer
void WindowManager::resumeWeightWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*, kTransitionType) {
    notBuilt("WeightQuestionLayer");
}

// pending: WeightReviewWindow
void WindowManager::showWeightReviewWindow(Game*, short, int, bool, kTransitionType) { notBuilt("WeightReviewWindow"); }

// pending: NumberOrder
void WindowManager::showMissingNumberOrder(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("NumberOrder");
}

// pending: NumberOrder
void WindowManager::resumeMissingNumberOrder(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                             kTransitionType) {
    notBuilt("NumberOrder");
}

// pending: NumberOrderReviewWindow
void WindowManager::showMissingNumberReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("NumberOrderReviewWindow");
}

// pending: PuzzleLayer
void WindowManager::showPuzzleWindow(const eng::Array*, const eng::Array*, kTransitionType) { notBuilt("PuzzleLayer"); }

// pending: PuzzleLayer
void WindowManager::resumePuzzleWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*, kTransitionType) {
    notBuilt("PuzzleLayer");
}

// pending: PuzzleReviewWindow
void WindowManager::showPuzzleReviewWindow(Game*, short, int, bool, kTransitionType) { notBuilt("PuzzleReviewWindow"); }

// pending: MissingAns
void WindowManager::showMathWindow(const eng::Array*, const eng::Array*, kTransitionType) { notBuilt("MissingAns"); }

// pending: MissingAns
void WindowManager::resumeMathWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*, kTransitionType) {
    notBuilt("MissingAns");
}

// pending: MissingAnsReviewWindow
void WindowManager::showMathReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("MissingAnsReviewWindow");
}

// pending: MissingOp
void WindowManager::showMissingOpWindow(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("MissingOp");
}

// pending: MissingOp
void WindowManager::resumeMissingOpWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                          kTransitionType) {
    notBuilt("MissingOp");
}

// pending: MissingOpReviewWindow
void WindowManager::showMissingOpReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("MissingOpReviewWindow");
}

// pending: MissingAnswerOption
void WindowManager::showMissingAnsOpWindow(const eng::Array*, const eng::Array*, kTransitionType) {
    notBuilt("MissingAnswerOption");
}

// pending: MissingAnswerOption
void WindowManager::resumeMissingAnsOpWindow(const eng::Array*, const eng::Dictionary*, const eng::Array*,
                                             kTransitionType) {
    notBuilt("MissingAnswerOption");
}

// pending: MissingAnswerOptionReviewWindow
void WindowManager::showMissingAnsOpReviewWindow(Game*, short, int, bool, kTransitionType) {
    notBuilt("MissingAnswerOptionReviewWindow");
}

// pending: GameEndLayer
void WindowManager::showGameEndWindow(int) { notBuilt("GameEndLayer"); }

// pending: FreePokeVideos
void WindowManager::showFreePokeVideos() { notBuilt("FreePokeVideos"); }

// pending: FreeCoinBoostVideos
void WindowManager::showFreeBoostVideos() { notBuilt("FreeCoinBoostVideos"); }

// pending: PokeLayer
void WindowManager::showPokeLayer(const std::string&, kTransitionType) { notBuilt("PokeLayer"); }

// pending: PracticePowerUpSelectionWin
void WindowManager::showPracticePowerUpWindow(int, Game*, kTransitionType) { notBuilt("PracticePowerUpSelectionWin"); }
