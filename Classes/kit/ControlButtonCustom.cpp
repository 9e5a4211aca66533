/*
 * Gives the button its own touch priority during initialisation and declares its default scene
 * file loader.
 */
#include "kit/ControlButtonCustom.h"

#include "kit/ControlButtonCustomLoader.h"

namespace {
const eng::DefaultLoader<ControlButtonCustomLoader> kLoader{"ControlButtonCustom"};
}

eng::Ref<ControlButtonCustom> ControlButtonCustom::create() {
    eng::Ref<ControlButtonCustom> button{new ControlButtonCustom};
    return button->init() ? button : nullptr;
}

// The priority is set after the base initialisation, and a failure there is passed on.
bool ControlButtonCustom::initWithLabelAndBackground(eng::Node* label, eng::Node* background) {
    if (!eng::ControlButton::initWithLabelAndBackground(label, background)) return false;
    setTouchPriority(kTouchPriority);
    return true;
}
