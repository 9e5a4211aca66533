#pragma once
// Where a round hands the player on to. The app fills these at start-up; until then each is logged and does nothing.
// pending: the window manager takes these over once it lands.

#include <functional>

class Game;

struct RoundNavigator {
    std::function<void()> showMainMenu;
    /// The match's score screen; `resigned` adds the notice that the other player resigned.
    std::function<void(Game* game, bool endedByPauses, bool resigned)> showScoreWindow;
    std::function<void(Game* game, bool endedByPauses)> showPracticeScoreWindow;

    static RoundNavigator& shared();
};
