#pragma once
// A button served after the ordinary buttons and menus. It keeps the touches it takes.

#include "engine/ui/ControlButton.h"

class DUVControlButton : public eng::ControlButton {
public:
    static constexpr int kTouchPriority = -100;
    static eng::Ref<DUVControlButton> create();
    bool initWithLabelAndBackground(eng::Node* label, eng::Node* background) override;

protected:
    DUVControlButton() = default;
};
