/*
 * Opens the app's windows for callers that know them only through the HubScreens, ScoreScreens and
 * MatchWindowScreens interfaces. install registers one shared object for all three and has to run
 * before a caller reaches for a screen. Most calls go on to WindowManager, with plain numbers
 * turned into its types, while rounds and reviews are first picked by sub-category. The chat and
 * how-to windows are built and returned instead, for the caller to place.
 */
#include "app/AppScreens.h"

#include "engine/core/Log.h"
#include "kit/WindowManager.h"
#include "round/MatchWindow.h"
#include "round/TutorialWindow.h"
#include "social/ChatWindow.h"
#include "support/Utility.h"

namespace {
WindowManager& windows() { return *WindowManager::sharedWindowManager(); }
// An unchecked cast: the caller must pass the number of a real kTransitionType value.
kTransitionType kind(int transition) { return static_cast<kTransitionType>(transition); }
constexpr int kOtherWindowType = 27008;
constexpr int kCategorySelectionTag = 27006;
}  // namespace

void AppScreens::install() {
    // A function static lives until the program ends, so the pointers handed out below stay valid.
    // A second call registers the same object again.
    static AppScreens screens;
    HubScreens::setShared(&screens);
    ScoreScreens::setShared(&screens);
    MatchWindowScreens::setShared(&screens);
}

// The caller picks the transition here; the overload without arguments slides in from the left.
void AppScreens::showMainMenu(int transition) { windows().showMainMenu(kind(transition), false, ""); }

void AppScreens::showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice,
                                 bool publishWin, bool adBreak, bool resignedAlert) {
    windows().showScoreWindow(game, windowType, kind(transition), postScore, pausesNotice, publishWin, adBreak,
                              resignedAlert);
}

void AppScreens::showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) {
    windows().showPracticeScoreWindow(game, kind(transition), submitScore, endedByPauses);
}

void AppScreens::resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                             const eng::Array* opponentQuestions, int transition) {
    WindowManager& w = windows();
    const kTransitionType t = kind(transition);
    // Sub-categories 1 to 9 mean the same kinds of round here, in showReviewWindow and in
    // showRound: 4 is the weight round in all three. A new kind needs a case in each, or it can be
    // played but not resumed or reviewed.
    switch (subCategory) {
        case 1:
            return w.resumeCardPairWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 2:
            return w.resumeCardSequenceWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 3:
            return w.resumeCircleSequenceWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 4:
            return w.resumeWeightWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 5:
            return w.resumeMissingNumberOrder(usedPowerUps, savedState, opponentQuestions, t);
        case 6:
            return w.resumePuzzleWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 7:
            return w.resumeMathWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 8:
            return w.resumeMissingOpWindow(usedPowerUps, savedState, opponentQuestions, t);
        case 9:
            return w.resumeMissingAnsOpWindow(usedPowerUps, savedState, opponentQuestions, t);
        default:
            // An unknown sub-category is only logged and no window is opened, so the caller gets
            // no sign of the failure.
            return eng::log("No round of sub-category {} to resume", subCategory);
    }
}

void AppScreens::showCategorySelectionWindow(Game* game, int fromTag, int subCategory, const eng::Array* questions,
                                             int transition) {
    // The tag is narrowed to a short, which holds up to 32767: 27006 passes unchanged, but 40000
    // would arrive as -25536. Keep window tags below that limit.
    windows().showCategorySelectionWindow(game, static_cast<short>(fromTag), subCategory, questions, kind(transition));
}

void AppScreens::showReviewWindow(int subCategory, Game* game, int round, int backTag, bool practice, int transition) {
    WindowManager& w = windows();
    // Narrowed once for all the review windows, which take the round as a short.
    const auto r = static_cast<short>(round);
    const kTransitionType t = kind(transition);
    switch (subCategory) {
        case 1:
            return w.showCardPairReviewWindow(game, r, backTag, practice, t);
        case 2:
            return w.showCardSequenceReviewWindow(game, r, backTag, practice, t);
        case 3:
            return w.showCircleSequenceReviewWindow(game, r, backTag, practice, t);
        case 4:
            return w.showWeightReviewWindow(game, r, backTag, practice, t);
        case 5:
            return w.showMissingNumberReviewWindow(game, r, backTag, practice, t);
        case 6:
            return w.showPuzzleReviewWindow(game, r, backTag, practice, t);
        case 7:
            return w.showMathReviewWindow(game, r, backTag, practice, t);
        case 8:
            return w.showMissingOpReviewWindow(game, r, backTag, practice, t);
        case 9:
            return w.showMissingAnsOpReviewWindow(game, r, backTag, practice, t);
        default:
            return eng::log("No review of sub-category {}", subCategory);
    }
}

// The last argument is ignored. The chat opens scrolled to its end, and a null result means it
// could not be created, so the caller must test for it.
eng::Ref<eng::Node> AppScreens::createChatWindow(Game* game, MatchWindow* owner, bool) {
    eng::Ref<ChatWindow> chat = ChatWindow::create(game, owner);
    if (chat) chat->scrollToBottom();
    return chat;
}

void AppScreens::showMainMenu() { windows().showMainMenu(kTransitionSlideFromLeft, false, ""); }

void AppScreens::showScoreWindow(Game* game) {
    // The five flags are postScore, pausesNotice, publishWin, adBreak and resignedAlert, in that
    // order. All are off, so this overload asks for no score to be posted and no win to be
    // published.
    windows().showScoreWindow(game, kOtherWindowType, kTransitionSlideFromLeft, false, false, false, false, false);
}

void AppScreens::showFriendList() { Utility::showFBFriendWindow(false, false); }

void AppScreens::showHelpWindow() {
    windows().showHelpWindow(kTransitionMoveInFromBottom, kCategorySelectionTag, nullptr);
}

void AppScreens::showRound(int subCategory, eng::Array* questions, eng::Array* opponentQuestions) {
    WindowManager& w = windows();
    // A fresh round uses the overlay transition whatever its kind, whereas resumeRound takes the
    // transition from its caller.
    constexpr kTransitionType t = kTransitionOverlay;
    switch (subCategory) {
        case 1:
            return w.showCardPairWindow(questions, opponentQuestions, t);
        case 2:
            return w.showCardSequenceWindow(questions, opponentQuestions, t);
        case 3:
            return w.showCircleSequenceWindow(questions, opponentQuestions, t);
        case 4:
            return w.showWeightWindow(questions, opponentQuestions, t);
        case 5:
            return w.showMissingNumberOrder(questions, opponentQuestions, t);
        case 6:
            return w.showPuzzleWindow(questions, opponentQuestions, t);
        case 7:
            return w.showMathWindow(questions, opponentQuestions, t);
        case 8:
            return w.showMissingOpWindow(questions, opponentQuestions, t);
        case 9:
            return w.showMissingAnsOpWindow(questions, opponentQuestions, t);
        default:
            return eng::log("No round of sub-category {}", subCategory);
    }
}

eng::Ref<eng::Node> AppScreens::createHowToWindow(int subCategory, eng::Array* questions,
                                                  eng::Array* opponentQuestions) {
    // The sub-category is passed twice: first to build the window, then with the questions as its
    // data. If building fails, the data is skipped and the caller receives null.
    auto window = TutorialWindow::getTutorialWindowFromCCB(subCategory);
    if (window)
        window->setWindowData(subCategory, questions, opponentQuestions, TutorialWindow::kFromCategorySelection, false);
    return window;
}
