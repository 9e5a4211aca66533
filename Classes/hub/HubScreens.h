#pragma once
// The screens that the game lists open. The lists sit below the screen switcher, so they see it through this small
// interface, which the app supplies at start-up.
// pending: WindowManager's show functions take these over once the score, practice and round screens exist.
#include "engine/core/Values.h"

class Game;

class HubScreens {
public:
    virtual ~HubScreens() = default;
    virtual void showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice,
                                 bool publishWin, bool adBreak, bool resignedAlert) = 0;
    virtual void showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) = 0;
    /// Rebuilds the paused round of sub-category 1 to 9 from its saved state.
    virtual void resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                             const eng::Array* opponentQuestions, int transition) = 0;

    /// None until the app sets one; the lists then open nothing.
    static HubScreens* shared();
    static void setShared(HubScreens* screens);
};
