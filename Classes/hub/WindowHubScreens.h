#pragma once
// The game lists' screens as the screen switcher shows them.
#include "hub/HubScreens.h"

class WindowHubScreens : public HubScreens {
public:
    /// Makes the switcher the lists' screens, unless something else already is.
    static void bindWhenUnset();

    void showScoreWindow(Game* game, int windowType, int transition, bool postScore, bool pausesNotice, bool publishWin,
                         bool adBreak, bool resignedAlert) override;
    void showPracticeScoreWindow(Game* game, int transition, bool submitScore, bool endedByPauses) override;
    void resumeRound(int subCategory, const eng::Array* usedPowerUps, const eng::Dictionary* savedState,
                     const eng::Array* opponentQuestions, int transition) override;
};
