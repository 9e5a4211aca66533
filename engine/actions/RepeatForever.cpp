#include "engine/actions/RepeatForever.h"

#include <cmath>

namespace eng {

Ref<RepeatForever> RepeatForever::create(Ref<FiniteTimeAction> action) {
    if (!action) return nullptr;
    return Ref<RepeatForever>{new RepeatForever(std::move(action))};
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_target) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Ref<FiniteTimeAction> hold = m_inner;
    const float length = m_inner->getDuration();
    // As with interval actions, the first step after a start counts as time 0.
    if (!m_firstTick) m_elapsed += std::max(dt, 0.0f);
    m_firstTick = false;
    if (length <= 0) {
        // A zero-length run completes once a frame.
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        return;
    }
    // Whole runs that this frame completes; at most a few, so that a long pause does not spin.
    for (int runs = 0; m_elapsed >= length && runs < 4 && m_target; ++runs) {
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_elapsed -= length;
        m_inner->startWithTarget(m_target);
    }
    if (m_elapsed >= length) m_elapsed = std::fmod(m_elapsed, length);
    if (m_target) m_inner->update(m_elapsed / length);
}

Ref<RepeatForever> RepeatForever::clone() const { return create(m_inner->clone()); }

Ref<RepeatForever> RepeatForever::reverse() const {
    Ref<FiniteTimeAction> r = m_inner->reverse();
    return r ? create(std::move(r)) : nullptr;
}

}  // namespace eng
