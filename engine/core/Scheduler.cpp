/*
 * Drives per-frame updates, sorted by priority, and timers that accumulate elapsed time until a
 * threshold. Each frame, update() scales the step, runs the updates, then the timers, from copies
 * of the lists, and finally sweeps out finished entries. Callbacks may therefore schedule and
 * unschedule freely: the entries are shared, and their `removed` flag reaches the copy being
 * walked. Pausing is kept per target, apart from the entries, and stops both kinds.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

std::vector<Object*>::const_iterator Scheduler::findPaused(const Object* target) const {
    return std::find(m_paused.begin(), m_paused.end(), target);
}

void Scheduler::schedule(Object* target, const SelectorKey& key, Tick tick, float interval, unsigned repeat,
                         float delay, bool paused) {
    for (auto& t : m_timers) {
        if (!t->removed && t->target == target && t->key == key) {
            // For a timer already running only the interval changes; the new tick, repeat, delay
            // and paused arguments are ignored and the elapsed time is kept.
            t->interval = interval;
            return;
        }
    }
    // Pausing here stops everything the target has scheduled, while passing false does not resume
    // a paused target.
    if (paused && findPaused(target) == m_paused.end()) m_paused.push_back(target);
    auto timer = std::make_shared<Timer>(
        Timer{target, Weak<Object>(target), key, std::move(tick), interval, delay, 0, repeat, 0, delay > 0, false});
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Object* target, const SelectorKey& key) {
    for (auto& t : m_timers)
        if (t->target == target && t->key == key) t->removed = true;
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
}

bool Scheduler::isScheduled(const Object* target, const SelectorKey& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const auto& t) { return !t->removed && t->target == target && t->key == key; });
}

void Scheduler::scheduleUpdate(Object* target, int priority, Tick tick, bool paused) {
    // A second request changes nothing: the first priority and tick stay until unscheduleUpdate().
    for (auto& u : m_updates)
        if (!u->removed && u->target == target) return;
    if (paused && findPaused(target) == m_paused.end()) m_paused.push_back(target);
    auto update = std::make_shared<Update>(Update{target, Weak<Object>(target), priority, std::move(tick), false});
    // Stable position: after every update of the same or a lower priority.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const auto& u) { return p < u->priority; });
    m_updates.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(Object* target) {
    for (auto& u : m_updates)
        if (u->target == target) u->removed = true;
    std::erase_if(m_updates, [](const auto& u) { return u->removed; });
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    for (auto& t : m_timers)
        if (t->target == target) t->removed = true;
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
    unscheduleUpdate(target);
    // Drops the pause as well, so whatever the target schedules later starts running unless paused
    // anew.
    std::erase(m_paused, target);
}

void Scheduler::pauseTarget(Object* target) {
    // Keeps each target in the list once.
    if (findPaused(target) == m_paused.end()) m_paused.push_back(target);
}

void Scheduler::resumeTarget(Object* target) { std::erase(m_paused, target); }

bool Scheduler::isTargetPaused(const Object* target) const { return findPaused(target) != m_paused.end(); }

bool Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    // A delay replaces the interval for the first call only: with delay 3 and interval 1, calls
    // come at about 3, 4 and 5 seconds.
    const double threshold = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed < threshold) return true;
    const auto reported = static_cast<float>(timer.elapsed);
    // What lies past the threshold counts towards the next call, so a 1 s timer keeps time over a minute; after a
    // long frame it catches up by one call, not by several.
    const double rest = timer.elapsed - threshold;
    // With interval 1 and 1.1 elapsed, 0.1 carries over; with 3.5 elapsed, the rest of 2.5 is cut
    // to 0.5. Interval 0 carries nothing and fires on every frame.
    timer.elapsed = timer.interval > 0 ? std::min(rest, static_cast<double>(timer.interval) * 0.5) : 0;
    timer.useDelay = false;
    ++timer.timesExecuted;
    // `repeat` counts the calls after the first: 0 runs once, 2 runs three times.
    const bool last = timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat;
    // Set before the tick, so that a callback scheduling the same key again gets a new timer
    // instead of altering this finished one.
    if (last) timer.removed = true;
    timer.tick(reported);
    return !last;
}

void Scheduler::update(float dt) {
    dt *= m_timeScale;

    m_updateSnapshot = m_updates;
    for (auto& u : m_updateSnapshot) {
        if (u->removed || isTargetPaused(u->target)) continue;
        if (!u->watch.alive()) {
            u->removed = true;
            continue;
        }
        u->tick(dt);
    }
    m_updateSnapshot.clear();

    // Copied only after the updates have run, so a timer that one of them scheduled already
    // receives this frame's dt.
    m_timerSnapshot = m_timers;
    for (auto& t : m_timerSnapshot) {
        if (t->removed || isTargetPaused(t->target)) continue;
        if (!t->watch.alive()) {
            t->removed = true;
            continue;
        }
        fire(*t, dt);
    }
    m_timerSnapshot.clear();

    std::erase_if(m_updates, [](const auto& u) { return u->removed; });
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
    std::erase_if(m_paused, [&](Object* p) {
        const auto alive = [p](const auto& e) { return e->target == p; };
        return std::none_of(m_timers.begin(), m_timers.end(), alive) &&
               std::none_of(m_updates.begin(), m_updates.end(),
                            alive);  // a paused target without entries need not be remembered
    });
}

}  // namespace eng
