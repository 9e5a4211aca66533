/*
 * Hands out null when init fails, and claims a touch only while visible.
 */
#include "kit/UILayer.h"

eng::Ref<UILayer> UILayer::create() {
    eng::Ref<UILayer> layer{new UILayer};
    return layer->init() ? layer : nullptr;
}

bool UILayer::init() { return eng::Layer::init(); }

bool UILayer::touchBegan(eng::Touch*) { return isVisible(); }
