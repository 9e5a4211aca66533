/*
 * Maps the progress of one long interval onto successive runs of an inner action. Starting only
 * resets the run count. From then on update starts, advances and stops the inner action, and stop
 * ends a run that is still open.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

namespace eng {

Repeat::Repeat(Ref<FiniteTimeAction> action, unsigned times) : m_inner(std::move(action)), m_times(times) {
    setDuration(m_inner->getDuration() * static_cast<float>(times));
}

Ref<Repeat> Repeat::create(Ref<FiniteTimeAction> action, unsigned times) {
    if (!action) return nullptr;
    return Ref<Repeat>{new Repeat(std::move(action), times)};
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float length = m_inner->getDuration();
    const float now = t * m_duration;
    Ref<FiniteTimeAction> hold = m_inner;
    while (m_target && m_done < m_times) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
        }
        // For a 2 s action run 3 times, t = 0.5 gives now = 3: the first run gets 1 and stops,
        // then the second gets (3 - 2) / 2 = 0.5.
        const float local = (t >= 1 || length <= 0)
                                ? 1.0f
                                : std::clamp((now - length * static_cast<float>(m_done)) / length, 0.0f, 1.0f);
        m_inner->update(local);
        // The inner update may have stopped this action, in which case counting the run or
        // stopping it again would be wrong.
        if (!m_target || !m_innerRunning || local < 1) return;
        m_inner->stop();
        m_innerRunning = false;
        ++m_done;
    }
}

Ref<FiniteTimeAction> Repeat::clone() const { return create(m_inner->clone(), m_times); }

Ref<FiniteTimeAction> Repeat::reverse() const {
    Ref<FiniteTimeAction> r = m_inner->reverse();
    return r ? create(std::move(r), m_times) : nullptr;
}

}  // namespace eng
