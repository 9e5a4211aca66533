#pragma once
// A control button of the scene files whose tag names an entry of the numbered string table (see its loader). It
// keeps the engine's touch registration: priority -128, swallowing.

#include "engine/ui/ControlButton.h"

class LocalizedControlButton : public eng::ControlButton {
public:
    static eng::Ref<LocalizedControlButton> create();

protected:
    LocalizedControlButton() = default;
};
