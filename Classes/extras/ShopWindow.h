#pragma once
// A sketch of a shop: three coloured bands, each a row of buttons that scrolls sideways, and a way back to the main
// menu. Nothing in the game opens it but the window manager's shop operation.

#include "kit/UILayer.h"

class ShopWindow : public UILayer {
public:
    static eng::Ref<ShopWindow> create();
    bool init() override;

    static constexpr int kButtonsPerBand = 20;

private:
    ShopWindow() = default;
    void addBand(float bottom, float height, const eng::Color4B& colour, const eng::Color4B& lip);
    void backCallback(eng::Object* sender);
};
