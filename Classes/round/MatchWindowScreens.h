#pragma once
// The screens that the match windows open. The windows sit below the screen switcher, so they see it through this
// small interface, which the app supplies at start-up. Without one they open nothing.

#include "engine/core/Values.h"

namespace eng {
class Node;
}
class Game;
class MatchWindow;

class MatchWindowScreens {
public:
    virtual ~MatchWindowScreens() = default;
    /// The chat of the match, or its read-only form for a finished match; null when it cannot be built.
    virtual eng::Ref<eng::Node> createChatWindow(Game* game, MatchWindow* owner, bool gameOver) = 0;
    virtual void showMainMenu() = 0;
    virtual void showScoreWindow(Game* game) = 0;
    virtual void showFriendList() = 0;
    /// The help screen; it reopens category selection from the values handed to the game manager.
    virtual void showHelpWindow() = 0;
    /// Opens the puzzle screen of sub-category 1 to 9 over the running scene.
    virtual void showRound(int subCategory, eng::Array* questions, eng::Array* opponentQuestions) = 0;
    /// The how-to-play window of the sub-category, opened from category selection; null when its file is missing.
    virtual eng::Ref<eng::Node> createHowToWindow(int subCategory, eng::Array* questions,
                                                  eng::Array* opponentQuestions) = 0;

    static MatchWindowScreens* shared();
    static void setShared(MatchWindowScreens* screens);
};
