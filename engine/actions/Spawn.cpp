/*
 * Runs all parts from a common start, each at its own pace within the longest duration. The
 * finished flags, reset on every start, let a short part complete and stop early while the others
 * go on. Both update and stop consult them, so a part already stopped is not stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace eng {

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions) {
    std::erase_if(actions, [](const auto& a) { return !a; });
    m_actions = std::move(actions);
    float longest = 0;
    for (const auto& action : m_actions)
        longest = std::max(longest, action->getDuration());
    setDuration(longest);
}

Ref<Spawn> Spawn::create(std::vector<Ref<FiniteTimeAction>> actions) {
    return Ref<Spawn>{new Spawn(std::move(actions))};
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (auto& action : m_actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i]) m_actions[i]->stop();
    // Marking everything finished tells an update still in progress that its part has already been
    // stopped.
    m_finished.assign(m_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * m_duration;
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        Ref<FiniteTimeAction> part = m_actions[i];
        const float length = part->getDuration();
        // With parts of 1 s and 4 s, t = 0.5 gives now = 2: the first gets 1 and finishes, the
        // second gets 0.5.
        const float local = (t >= 1 || length <= 0) ? 1.0f : std::min(now / length, 1.0f);
        part->update(local);
        // The flag is read again because the part's update may have stopped this whole action.
        if (local >= 1 && !m_finished[i]) {
            m_finished[i] = true;
            part->stop();
        }
    }
}

Ref<FiniteTimeAction> Spawn::clone() const {
    std::vector<Ref<FiniteTimeAction>> copies;
    for (const auto& action : m_actions)
        copies.push_back(action->clone());
    return create(std::move(copies));
}

Ref<FiniteTimeAction> Spawn::reverse() const {
    std::vector<Ref<FiniteTimeAction>> reversed;
    for (const auto& action : m_actions) {
        Ref<FiniteTimeAction> r = action->reverse();
        if (!r) return nullptr;
        // Parts of 1 s and 3 s reverse into a 2 s wait before the short one, since it ended 2 s
        // before the long one.
        const float wait = m_duration - action->getDuration();
        if (wait > 0) r = Sequence::create(DelayTime::create(wait), r);
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

}  // namespace eng
