#pragma once
// The one place through which the game changes screens. Every screen is built by one show or resume operation, handed
// its data and shown with a transition kind. Only the declaration lives here, where every screen can see it; the app
// supplies the bodies, since it alone knows the screen classes. No state of its own: the director knows what shows.

#include <string>

#include "engine/core/Values.h"

namespace eng {
class Layer;
class Node;
}  // namespace eng
class Game;
class MatchWindow;

/// What showWindow does with a layer; any other value shows nothing.
enum kTransitionType : int {
    kTransitionReplace = 0,           // a new scene replaces the running one at once
    kTransitionSlideFromRight = 1,    // 0.25 s, the old scene slides out to the left
    kTransitionSlideFromLeft = 2,     // 0.25 s
    kTransitionOverlay = 3,           // no new scene: the layer goes over the running scene
    kTransitionMoveInFromTop = 4,     // 0.25 s, over the old scene
    kTransitionMoveInFromBottom = 5,  // 0.25 s, over the old scene
    kTransitionSlideFromTop = 6,      // 0.25 s, the old scene slides out at the bottom
    kTransitionSlideFromBottom = 7,   // 0.25 s
};

class WindowManager : public eng::Object {
public:
    static WindowManager* sharedWindowManager();

    void showWindow(eng::Node* layer, kTransitionType transition);

    void showMainMenu(kTransitionType transition, bool withAlert, const std::string& message);
    void showLoginWindow(kTransitionType transition);
    void showIntroWindow(kTransitionType transition);
    void showScoreWindow(Game* game, int originTag, kTransitionType transition, bool b1, bool b2, bool b3, bool b4,
                         bool resigned);
    void showCategorySelectionWindow(Game* game, short originTag, int subCategory, const eng::Array* opponentQuestions,
                                     kTransitionType transition);
    void showAccountSettingsWindow(kTransitionType transition);
    void showUserStatsWindow();
    void showPokeShop(Game* game, int originTag, int scoreWindowParam, kTransitionType transition, bool viewOnly);
    void showCreditsWindow(kTransitionType transition);
    void showHelpWindow(kTransitionType transition, int originTag, const eng::Dictionary* data);
    void showTutorial(int subCategory, const eng::Array* questions, const eng::Array* opponentQuestions, int originTag,
                      kTransitionType transition, bool dim);
    void showPracticeWindow(kTransitionType transition);
    void showPracticeScoreWindow(Game* game, kTransitionType transition, bool submitToSocial, bool endedByPauses);
    void showLeaderBoardWindow(kTransitionType transition);
    /// The chat of the match over its match window, or its read-only form for a finished match; the caller adds it
    /// to the running scene. Null when it cannot be built.
    eng::Ref<eng::Node> createChatWindow(Game* game, MatchWindow* owner, bool gameOver);
    void showGiftPopup(const std::string& tab);
    eng::Ref<eng::Node> showGiftRequestPopup(const std::string& type);

    // New rounds: (extra, questions, transition); callers pass the overlay.
    void showCardPairWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showCardSequenceWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showCircleSequenceWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showWeightWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showMissingNumberOrder(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showPuzzleWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showMathWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showMissingOpWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);
    void showMissingAnsOpWindow(const eng::Array* extra, const eng::Array* questions, kTransitionType transition);

    // Rounds resumed from a local save: (used power-ups, saved round, questions, transition).
    void resumeCardPairWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                              const eng::Array* questions, kTransitionType transition);
    void resumeCardSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                  const eng::Array* questions, kTransitionType transition);
    void resumeCircleSequenceWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                    const eng::Array* questions, kTransitionType transition);
    void resumeWeightWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                            const eng::Array* questions, kTransitionType transition);
    void resumeMissingNumberOrder(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                  const eng::Array* questions, kTransitionType transition);
    void resumePuzzleWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                            const eng::Array* questions, kTransitionType transition);
    void resumeMathWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                          const eng::Array* questions, kTransitionType transition);
    void resumeMissingOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                               const eng::Array* questions, kTransitionType transition);
    void resumeMissingAnsOpWindow(const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                  const eng::Array* questions, kTransitionType transition);

    // Round reviews: (game, round, back tag, practice, transition).
    void showCardPairReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showCardSequenceReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showCircleSequenceReviewWindow(Game* game, short round, int backTag, bool practice,
                                        kTransitionType transition);
    void showWeightReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showMissingNumberReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showPuzzleReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showMathReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showMissingOpReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);
    void showMissingAnsOpReviewWindow(Game* game, short round, int backTag, bool practice, kTransitionType transition);

    // The three above, by sub-category 1 to 9; any other shows nothing and says so in the log.
    void showRoundOfSubCategory(int subCategory, const eng::Array* extra, const eng::Array* questions,
                                kTransitionType transition);
    void resumeRoundOfSubCategory(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedRound,
                                  const eng::Array* questions, kTransitionType transition);
    void showReviewOfSubCategory(int subCategory, Game* game, short round, int backTag, bool practice,
                                 kTransitionType transition);

    // Operations that nothing in the game calls.
    void showGameEndWindow(int score);
    void showShopWindow(kTransitionType transition);
    void showInAppWindow(kTransitionType transition);
    void showFreePokeVideos();
    void showFreeBoostVideos();
    void showPokeLayer(const std::string& fileName, kTransitionType transition);
    void showPracticePowerUpWindow(int subCategory, Game* game, kTransitionType transition);

private:
    WindowManager() = default;
};
