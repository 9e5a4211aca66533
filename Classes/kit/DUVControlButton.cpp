/*
 * Gives the button its later touch priority during initialisation and declares its default scene
 * file loader.
 */
#include "kit/DUVControlButton.h"

#include "kit/DUVControlButtonLoader.h"

namespace {
const eng::DefaultLoader<DUVControlButtonLoader> kLoader{"DUVControlButton"};
}

eng::Ref<DUVControlButton> DUVControlButton::create() {
    eng::Ref<DUVControlButton> button{new DUVControlButton};
    return button->init() ? button : nullptr;
}

// The priority is set after the base initialisation, and a failure there is passed on.
bool DUVControlButton::initWithLabelAndBackground(eng::Node* label, eng::Node* background) {
    if (!eng::ControlButton::initWithLabelAndBackground(label, background)) return false;
    setTouchPriority(kTouchPriority);
    return true;
}
