/*
 * Turns the time passed since an action's first step into a share from 0 to 1 for update().
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    // The first step counts no time: steps of 0.25 over 1 s give 0, 0.25, 0.5.
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    const float t = m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    if (m_duration <= 0) m_elapsed = 0;  // isDone compares elapsed >= duration: 0 >= 0
    update(t);
}

}  // namespace eng
