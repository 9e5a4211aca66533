#pragma once
// The first-game tutorial's overlay on the main menu, read from "main-menu-tutorial": an arrow at the control to use
// next and a skip button. It takes no touches itself, so taps reach the menu below. Skipped before the player has
// logged in, it turns to its no-login state: the arrow points at the button that starts a match, and the skip button
// goes.

#include "engine/scenefile/LayerLoader.h"
#include "round/GameTutorial.h"

class MainMenuGameTutorial : public GameTutorial {
public:
    static constexpr const char* kScaleTimeline = "scale-timeline";
    static constexpr const char* kAppearsEvent = "50_TUT_STARTGAME_APPEARS";

    static eng::Ref<MainMenuGameTutorial> create();
    /// None when the file cannot be read.
    static eng::Ref<MainMenuGameTutorial> getMainMenuGameTutorialFromCCB(int step);
    int step() const { return m_step; }
    /// The no-login state; `scale` also plays the overlay's scale timeline.
    void fbLoginFailed(bool scale);
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    class Loader : public eng::ClassLoader<MainMenuGameTutorial, eng::LayerLoader> {};

private:
    MainMenuGameTutorial() = default;

    int m_step = 0;
};
