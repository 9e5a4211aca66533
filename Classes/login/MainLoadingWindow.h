#pragma once
// The loading screen: it covers the time until the login road has decided what to show first. At most one is shown;
// a class-wide watch refers to it. Tag 11 on the scene that holds it.

#include "kit/ActivityIndicator.h"
#include "kit/UILayer.h"

namespace eng {
class Scene;
}

class MainLoadingWindow : public UILayer {
public:
    static constexpr int kTag = 11;
    /// Seconds between showing the screen and starting the login road.
    static constexpr float kStartDelay = 0.05f;

    static MainLoadingWindow* showMainLoadingWindow(eng::Scene* scene);
    static void removeMainLoadingWindow();
    static MainLoadingWindow* current();
    /// Turns the spinner of the screen shown, if any: it stops while a failure alert waits for the player, so the
    /// screen does not read as still loading, and turns again when the road is tried again.
    static void showWaiting(bool waiting);

    bool init() override;
    void onExit() override;
    void startGame(float);

private:
    MainLoadingWindow() = default;

    eng::Node* m_splash = nullptr;  // a child
    eng::Weak<ActivityIndicator> m_spinner;
};
