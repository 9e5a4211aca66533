#include "engine/ui/MenuItem.h"

namespace eng {

Ref<MenuItem> MenuItem::create(Callback callback) {
    Ref<MenuItem> item{new MenuItem};
    return item->initWithCallback(std::move(callback)) ? item : nullptr;
}

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callback may remove the item, its menu or the whole screen.
    Ref<MenuItem> hold(this);
    Callback callback = m_callback;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect{{0, 0}, getContentSize()}.containsPoint(local);
}

void MenuItem::describe(NodeFacts& facts) const {
    facts.isButton = true;
    facts.enabled = m_enabled;
}

}  // namespace eng
