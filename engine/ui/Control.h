#pragma once
// The base of buttons and edit boxes: a layer anchored at its centre (and placed by it) with an enabled, selected and
// highlighted state, and targets told of touch events. A control claims a touch only while it and its ancestors are
// visible, it is enabled, and the touch lands on it where no clipping scroll view hides it.
//
// Touches: priority -128, swallowing.

#include <vector>

#include "engine/core/Handler.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchTracking.h"

namespace eng {

/// Touch events, as bits; the values are those the scene files use.
enum class ControlEvent : unsigned {
    None = 0,
    TouchDown = 1u << 0,
    DragInside = 1u << 1,
    DragOutside = 1u << 2,
    TouchUpInside = 1u << 5,
    TouchUpOutside = 1u << 6,
    TouchCancel = 1u << 7,
    ValueChanged = 1u << 8,
};
constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(ControlEvent set, ControlEvent event) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(event)) != 0;
}

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// Called with the control and the event.
using ControlHandler = Handler<void(Object*, ControlEvent)>;

class Control : public Layer, public TintState {
public:
    static constexpr int kDefaultTouchPriority = -128;

    bool init() override;

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    ControlState getState() const;

    /// Tells `handler` of each of the events; the same handler may be added for several sets.
    void addTargetWithActionForControlEvents(ControlHandler handler, ControlEvent events);
    /// Forgets the handlers of `target` (all handlers when null) for the events.
    void removeTargetWithActionForControlEvents(Object* target, ControlEvent events);
    void sendActionsForControlEvents(ControlEvent events);

    /// Whether the touch lies on the control, where it can be seen.
    bool isTouchInside(const Touch* touch) const;
    void describe(NodeFacts& facts) const override;
    void onExit() override;

protected:
    Control() = default;
    /// Lays the control out again after a change of state.
    virtual void needsLayout() {}
    /// Whether the control may claim this touch now.
    bool mayBegin(const Touch* touch) const;

    TouchTracking m_tracking;

private:
    struct Target {
        ControlHandler handler;
        ControlEvent events;
    };
    std::vector<Target> m_targets;
    bool m_enabled = true, m_selected = false, m_highlighted = false;
};

}  // namespace eng
