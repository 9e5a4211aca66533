#pragma once
// A tappable item of a menu: the base of picture, label and toggle items. The menu selects it while a finger rests on
// it and activates it when the finger lifts there; activation calls the callback with the item, unless the item is
// disabled. Items are anchored at their centre.

#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace eng {

class MenuItem : public Node, public TintState {
public:
    using Callback = Handler<void(Object*)>;

    static Ref<MenuItem> create(Callback callback = nullptr);
    bool init() override { return initWithCallback(nullptr); }
    virtual bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Whether a world point lies on the item's rectangle (its content size, with its scale and rotation).
    bool containsWorldPoint(Vec2 world) const;
    void describe(NodeFacts& facts) const override;

protected:
    MenuItem() = default;

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace eng
