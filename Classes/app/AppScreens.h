/*
 * Joins three screen interfaces in one object, so the game lists, a round and the score screen can
 * each hold a narrow interface and still reach the same switcher. Calls with a transition argument
 * let the caller choose the animation, while the short overloads leave that choice to this class.
 */
#pragma once
// The screen switcher as the game lists, the match windows and the score screen see it: each call goes to
// WindowManager.

#include "hub/HubScreens.h"
#include "round/MatchWindowScreens.h"
#include "score/ScoreScreens.h"

class AppScreens : public HubScreens, public ScoreScreens, public MatchWindowScreens {
public:
    /// The one instance, set as both interfaces' shared object.
    static void install();

    // Overloads the version without arguments further down; both must stay, as they override
    // functions that differ in their parameters.
    void showMainMenu(int transition) override;
    void showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice, bool publishWin,
                         bool adBreak, bool resignedAlert) override;
    void showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) override;
    void resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                     const eng::Array* opponentQuestions, int transition) override;
    void showCategorySelectionWindow(Game* game, int fromTag, int subCategory, const eng::Array* questions,
                                     int transition) override;
    void showReviewWindow(int subCategory, Game* game, int round, int backTag, bool practice, int transition) override;

    // Hands the node back in a counted reference, unlike the show calls, which return nothing.
    eng::Ref<eng::Node> createChatWindow(Game* game, MatchWindow* owner, bool gameOver) override;
    void showMainMenu() override;
    void showScoreWindow(Game* game) override;
    void showFriendList() override;
    void showHelpWindow() override;
    void showRound(int subCategory, eng::Array* questions, eng::Array* opponentQuestions) override;
    eng::Ref<eng::Node> createHowToWindow(int subCategory, eng::Array* questions,
                                          eng::Array* opponentQuestions) override;
};
