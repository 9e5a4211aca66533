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
    const Size size = getContentSize();
    if (!(size.width > 0 && size.height > 0)) return false;  // an item of no size takes no taps
    return Rect{{0, 0}, size}.containsPoint(convertToNodeSpace(world));
}

void MenuItem::describe(NodeFacts& facts) const {
    facts.isButton = true;
    facts.enabled = m_enabled;
}

}  // namespace eng
