#pragma once
// The pause menu: pauses used out of three, and Resume, Main Menu, Quit Round and Resign (tags 15-18).

#include <utility>

#include "engine/core/Handler.h"
#include "kit/ZXPopup.h"

class GamePauseMenuPopup : public ZXPopup {
public:
    static constexpr int kResume = 15, kMainMenu = 16, kQuitRound = 17, kResign = 18;
    static eng::Ref<GamePauseMenuPopup> create();
    void setWindowData(int pausesUsed, eng::MenuItem::Callback callback);
    /// The back key is the round's as well: it closes the menu and lets the round go on. Without a handler the menu
    /// only closes.
    void setBackKeyHandler(eng::Handler<void()> handler) { m_backKey = std::move(handler); }
    void keyBackClicked() override;

private:
    GamePauseMenuPopup() = default;

    eng::Handler<void()> m_backKey;
};
