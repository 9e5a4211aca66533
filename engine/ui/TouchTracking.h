#pragma once
// The one touch a widget follows from its beginning to its end. A touch that begins while another is followed
// replaces it when the old one is evidently over although its end never arrived (its object is gone, or the new touch
// reuses its id); a second finger on the widget is refused.

#include "engine/input/Touch.h"

namespace eng {

class TouchTracking {
public:
    bool active() const { return m_active; }
    /// Whether `touch` may begin: nothing is followed, or what is followed is over.
    bool canBegin(const Touch* touch) const {
        return touch && (!m_active || !m_touch.alive() || touch->getID() == m_id);
    }
    void begin(Touch* touch) {
        m_touch = touch;
        m_id = touch->getID();
        m_active = true;
    }
    /// Whether `touch` is the one followed.
    bool follows(const Touch* touch) const { return m_active && touch && touch->getID() == m_id; }
    void end() {
        m_active = false;
        m_touch.reset();
    }

private:
    Weak<Touch> m_touch;
    int m_id = 0;
    bool m_active = false;
};

}  // namespace eng
