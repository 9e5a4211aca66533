#pragma once
// A temporary screen where the login road ends until the main menu exists: the game's title, the player's nick and
// coins, and a log-out button. Delete this file and its .cpp when the main menu lands.

#include "kit/UILayer.h"

class MainMenuStandIn : public UILayer {
public:
    static eng::Ref<MainMenuStandIn> create();
    bool init() override;
    void keyBackClicked() override;

private:
    MainMenuStandIn() = default;
    void logOut(eng::Object* sender);
};
