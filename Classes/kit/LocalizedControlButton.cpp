/*
 * Hands out an initialised button, or null when init() fails.
 */
#include "kit/LocalizedControlButton.h"

eng::Ref<LocalizedControlButton> LocalizedControlButton::create() {
    eng::Ref<LocalizedControlButton> button{new LocalizedControlButton};
    return button->init() ? button : nullptr;
}
