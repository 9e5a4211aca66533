/*
 * Lays parts end to end on one time line and plays them in order. The constructor records when
 * each part begins, and update turns overall progress into local progress for the current part,
 * moving on as parts complete. A part is started only when its turn comes, so it reads the node as
 * the earlier parts left it.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace eng {

Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions) {
    // Nulls go before the start times are built, so that both vectors share the same indexes.
    std::erase_if(actions, [](const auto& a) { return !a; });
    m_actions = std::move(actions);
    float total = 0;
    for (const auto& action : m_actions) {
        m_starts.push_back(total);
        total += action->getDuration();
    }
    setDuration(total);
}

Ref<Sequence> Sequence::create(std::vector<Ref<FiniteTimeAction>> actions) {
    return Ref<Sequence>{new Sequence(std::move(actions))};
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float now = t * m_duration;
    while (m_target && m_current < m_actions.size()) {
        FiniteTimeAction* part = m_actions[m_current].get();
        const float start = m_starts[m_current], length = part->getDuration();
        // At t = 1 this test is skipped, so rounding in the start times cannot keep a last part
        // from running.
        if (t < 1 && now < start) return;
        if (!m_currentStarted) {
            m_currentStarted = true;
            part->startWithTarget(m_target);
        }
        // With parts of 1 s and 3 s, t = 0.5 gives now = 2: the first part gets 1 and ends, the
        // second gets (2 - 1) / 3, about 0.33.
        const float local = (t >= 1 || length <= 0) ? 1.0f : std::clamp((now - start) / length, 0.0f, 1.0f);
        Ref<FiniteTimeAction> hold(part);  // a callback may stop the sequence, or drop it
        part->update(local);
        // A part may have stopped the sequence (its node removed with cleanup): nothing more runs.
        if (!m_target || !m_currentStarted) return;
        if (local < 1) return;
        part->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

Ref<FiniteTimeAction> Sequence::clone() const {
    std::vector<Ref<FiniteTimeAction>> copies;
    for (const auto& action : m_actions)
        copies.push_back(action->clone());
    return create(std::move(copies));
}

Ref<FiniteTimeAction> Sequence::reverse() const {
    std::vector<Ref<FiniteTimeAction>> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        Ref<FiniteTimeAction> r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

}  // namespace eng
