#pragma once
// "ControlButton". Per state: "title", "titleColor", "font", "fontSize" and "background" (a picture drawn as a
// nine-patch) each take a value for the normal state, or an object of states ("normal", "highlighted", "disabled",
// "selected") to values; a state without its own falls back to the normal one. "insets" (the backgrounds' stretchable
// centre), "preferredSize", "adjustBackground", "margins" ([horizontal, vertical]), "labelAnchor", "zoomOnTouchDown",
// "enabled", "selected". "selector": the owner's control selector, called on touch up inside, or
// {"name": ..., "events": ["touchDown", "dragInside", "dragOutside", "touchUpInside", "touchUpOutside",
// "touchCancel", "valueChanged"]}.

#include "engine/scenefile/NodeLoader.h"
#include "engine/ui/ControlButton.h"

namespace eng {

class ControlButtonLoader : public ClassLoader<ControlButton> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
