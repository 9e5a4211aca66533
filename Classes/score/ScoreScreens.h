#pragma once
// The screens that the score screen opens. The screen switcher sits above the screens, so the score screen sees it
// through this small interface, which the app supplies at start-up.
#include "engine/core/Values.h"

class Game;

class ScoreScreens {
public:
    virtual ~ScoreScreens() = default;
    virtual void showMainMenu(int transition) = 0;
    virtual void showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice,
                                 bool publishWin, bool adBreak, bool resignedAlert) = 0;
    virtual void showCategorySelectionWindow(Game* game, int fromTag, int subCategory, const eng::Array* questions,
                                             int transition) = 0;
    /// The answer review of a played round of sub-category 1 to 9.
    virtual void showReviewWindow(int subCategory, Game* game, int round, int backTag, bool practice,
                                  int transition) = 0;

    /// None until the app sets one; the screen then opens nothing.
    static ScoreScreens* shared();
    static void setShared(ScoreScreens* screens);
};
