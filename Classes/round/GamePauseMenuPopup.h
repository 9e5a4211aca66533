#pragma once
// The pause menu: pauses used out of three, and Resume, Main Menu, Quit Round and Resign (tags 15-18).

#include "kit/ZXPopup.h"

class GamePauseMenuPopup : public ZXPopup {
public:
    static constexpr int kResume = 15, kMainMenu = 16, kQuitRound = 17, kResign = 18;
    static eng::Ref<GamePauseMenuPopup> create();
    void setWindowData(int pausesUsed, eng::MenuItem::Callback callback);

private:
    GamePauseMenuPopup() = default;
};
