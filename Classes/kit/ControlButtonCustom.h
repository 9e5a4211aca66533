#pragma once
// A button served ahead of the ordinary buttons and menus. It keeps the touches it takes.

#include "engine/ui/ControlButton.h"

class ControlButtonCustom : public eng::ControlButton {
public:
    static constexpr int kTouchPriority = -129;
    static eng::Ref<ControlButtonCustom> create();
    bool initWithLabelAndBackground(eng::Node* label, eng::Node* background) override;

protected:
    ControlButtonCustom() = default;
};
