/*
 * Keeps a touchable node's enabled, selected and highlighted flags, decides whether a touch may
 * start on it, and calls registered handlers. Each flag setter asks for a new layout, and getState
 * reduces the three flags to one state. Handlers run through sendActionsForControlEvents, in the
 * order they were added for each event.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace eng {

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    // Until it is given a size, isTouchInside refuses touches.
    setContentSize({});
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

ControlState Control::getState() const {
    // The order is the precedence: a control both disabled and selected reports Disabled, and
    // Selected again once enabled, since the flags are kept apart.
    if (!m_enabled) return ControlState::Disabled;
    if (m_selected) return ControlState::Selected;
    if (m_highlighted) return ControlState::Highlighted;
    return ControlState::Normal;
}

void Control::addTargetWithActionForControlEvents(ControlHandler handler, ControlEvent events) {
    if (handler && events != ControlEvent::None) m_targets.push_back({std::move(handler), events});
}

void Control::removeTargetWithActionForControlEvents(Object* target, ControlEvent events) {
    // Only the given events are cleared: an entry for two events keeps the other one and is erased
    // when none is left. A null target matches every entry.
    const auto remove = static_cast<unsigned>(events);
    for (auto& t : m_targets)
        if (!target || t.handler.target() == target)
            t.events = static_cast<ControlEvent>(static_cast<unsigned>(t.events) & ~remove);
    std::erase_if(m_targets, [](const Target& t) { return t.events == ControlEvent::None || !t.handler; });
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // Keeps the control alive through the loop in case a handler releases the last other
    // reference.
    Ref<Control> hold(this);
    // Handlers may add and remove handlers, or drop the control.
    const std::vector<Target> targets = m_targets;
    // Stops at ValueChanged, so an event with a higher bit would not be sent. A handler registered
    // for two of the sent events is called twice, and one removed during the loop still runs, as
    // the copy holds it.
    for (unsigned bit = 1; bit <= static_cast<unsigned>(ControlEvent::ValueChanged); bit <<= 1) {
        const auto event = static_cast<ControlEvent>(bit);
        if (!contains(events, event)) continue;
        for (const auto& t : targets)
            if (contains(t.events, event)) t.handler(this, event);
    }
}

bool Control::isTouchInside(const Touch* touch) const {
    if (!touch) return false;
    const Size size = getContentSize();
    if (!(size.width > 0 && size.height > 0)) return false;  // a control of no size takes no touches
    const Vec2 world = touch->getLocation();
    return Rect{{0, 0}, size}.containsPoint(convertToNodeSpace(world)) && ScrollView::isPointVisible(this, world);
}

bool Control::mayBegin(const Touch* touch) const {
    return touch && m_enabled && isVisibleInTree() && m_tracking.canBegin(touch) && isTouchInside(touch);
}

void Control::describe(NodeFacts& facts) const {
    facts.isButton = true;
    facts.enabled = m_enabled;
}

void Control::onExit() {
    m_tracking.end();
    Layer::onExit();
}

}  // namespace eng
