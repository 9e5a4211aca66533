#pragma once
// A plain "Loading..." panel over a dimmed screen that keeps touches from everything below it but the popups.
// Touches: priority -2, swallowing, claimed while it is visible.

#include "kit/UILayer.h"

class LoadingPopup : public UILayer {
public:
    static constexpr int kTouchPriority = -2;
    static constexpr float kPanelStretch = 296.0f / 90.0f;

    static eng::Ref<LoadingPopup> create();
    bool init() override;
    void registerWithTouchDispatcher() override;

protected:
    LoadingPopup() = default;
};
