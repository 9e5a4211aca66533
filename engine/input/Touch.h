#pragma once
// One finger (or the mouse) on the screen, in design points.

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

class Touch : public Object {
public:
    explicit Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}
    int getID() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }
    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_start, m_previous, m_location;
};

/// What the dispatcher calls. Implemented by engine objects only.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    /// Whether the handler claims the touch; only a claimer hears the rest of it.
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}
};

/// The back key.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void keyBackClicked() {}
};

}  // namespace eng
