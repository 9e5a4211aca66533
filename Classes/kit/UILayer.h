#pragma once
// The plain base of full screens: claims a touch while it is visible and does nothing else with it. Each subclass
// enables touches and picks its priority itself.

#include "engine/scene/Layer.h"

class UILayer : public eng::Layer {
public:
    static eng::Ref<UILayer> create();
    bool init() override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override {}
    void touchEnded(eng::Touch* touch) override {}
    void touchCancelled(eng::Touch* touch) override {}

protected:
    UILayer() = default;
};
