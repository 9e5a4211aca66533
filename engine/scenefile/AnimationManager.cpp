/*
 * Plays a timeline by writing its track values to the nodes on every tick. runAnimations resets
 * the clock and the callback position, writes the first frame and schedules tick on the root. Each
 * tick moves the clock on, applies the values, fires the callbacks that are due and calls finish
 * once the length is reached.
 */
#include "engine/scenefile/AnimationManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
const SelectorKey kTickKey{"eng.AnimationManager.tick"};
const std::string kNone;
}  // namespace

const Timeline* AnimationManager::find(std::string_view name) const {
    for (const auto& t : m_timelines)
        if (t.name == name) return &t;
    return nullptr;
}

Timeline* AnimationManager::findTimeline(std::string_view name) { return const_cast<Timeline*>(find(name)); }

std::vector<std::string> AnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const auto& t : m_timelines)
        names.push_back(t.name);
    return names;
}

float AnimationManager::getSequenceDuration(std::string_view name) const {
    const Timeline* t = find(name);
    return t ? t->length : 0;
}

const std::string& AnimationManager::getRunningSequenceName() const {
    // kNoTimeline is the largest size_t, so this one bounds check also covers the idle state.
    return m_running < m_timelines.size() ? m_timelines[m_running].name : kNone;
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate) {
    m_delegate = delegate;
    // A delegate that is not an Object cannot be watched, so it must be unset before it is
    // destroyed.
    Object* object = dynamic_cast<Object*>(delegate);
    m_delegateWatch = object;
    m_delegateWatched = object != nullptr;
}

AnimationManagerDelegate* AnimationManager::getDelegate() const {
    if (m_delegateWatched && !m_delegateWatch.alive()) return nullptr;
    return m_delegate;
}

void AnimationManager::addBaseValue(Node* node, TrackProperty property) {
    // The first recorded value wins, so a repeated call cannot replace it with one that has
    // changed since.
    for (const auto& b : m_baseValues)
        if (b.node.get() == node && b.property == property) return;
    m_baseValues.push_back({Weak<Node>(node), property, readTrackValue(node, property)});
}

void AnimationManager::runAnimations(std::string_view name) {
    const Timeline* timeline = find(name);
    if (!timeline) {
        log("Animation manager: no timeline named \"{}\"", name);
        return;
    }
    m_running = static_cast<size_t>(timeline - m_timelines.data());
    m_elapsed = 0;
    m_nextCallback = 0;
    ++m_generation;
    // What this timeline leaves alone returns to the file's value; what it animates starts on its first keyframe.
    for (const auto& base : m_baseValues)
        if (Node* node = base.node.get()) writeTrackValue(node, base.property, base.value);
    applyAt(*timeline, 0);
    if (Node* root = m_root.get()) root->scheduleTick(kTickKey, Handler<void(float)>(this, &AnimationManager::tick));
}

void AnimationManager::applyAt(const Timeline& timeline, float time) {
    for (const auto& track : timeline.tracks)
        if (Node* node = track.node.get()) writeTrackValue(node, track.property, track.valueAt(time));
}

void AnimationManager::tick(float dt) {
    if (m_running >= m_timelines.size()) {
        if (Node* root = m_root.get()) root->unscheduleKey(kTickKey);
        return;
    }
    // A callback or the delegate may drop the last reference to this manager, for instance by
    // releasing the root node that keeps it.
    Ref<AnimationManager> hold(this);
    const unsigned generation = m_generation;
    m_elapsed += dt;
    // This reference points into m_timelines, so a callback must not add timelines while it is in
    // use.
    const Timeline& timeline = m_timelines[m_running];
    // Capped so the last frame lands exactly on the end: with length 1 and elapsed 1.02, values
    // are taken at 1 and a callback at 1 still fires.
    const float time = std::min(m_elapsed, timeline.length);
    applyAt(timeline, time);
    // A long frame fires several callbacks in turn. They must be sorted by time, because the first
    // one not yet due ends the loop.
    while (m_nextCallback < timeline.callbacks.size() && timeline.callbacks[m_nextCallback].time <= time) {
        const CallbackKeyframe& key = timeline.callbacks[m_nextCallback++];
        key.callback(m_root.get());
        // The callback may have started another timeline, or this one again.
        if (generation != m_generation) return;
    }
    if (m_elapsed >= timeline.length) finish();
}

void AnimationManager::finish() {
    // The name is copied and the running state cleared before the delegate is called. It may start
    // another timeline from there, and clearing afterwards would stop that one.
    const std::string name = m_timelines[m_running].name;
    m_running = kNoTimeline;
    if (Node* root = m_root.get()) root->unscheduleKey(kTickKey);
    if (AnimationManagerDelegate* delegate = getDelegate()) {
        Ref<Object> hold(m_delegateWatch.lock());
        delegate->completedAnimationSequenceNamed(name);
    }
}

}  // namespace eng
