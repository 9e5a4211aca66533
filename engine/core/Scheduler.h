#pragma once
// Per-frame updates and timed callbacks. Handlers may schedule and unschedule anything, themselves included, while
// the scheduler runs; a change takes effect at once for removals and on the next frame for additions.

#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Handler.h"

namespace eng {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    /// Priority of the action manager's update: before every node's.
    static constexpr int kSystemPriority = INT_MIN;

    using Tick = Handler<void(float)>;

    /// Calls `tick` with the seconds since its last call, every `interval` seconds (0: every frame), `repeat` + 1
    /// times, the first after `delay` if it is above 0. Scheduling the same key again only changes the interval.
    void schedule(Object* target, const SelectorKey& key, Tick tick, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void scheduleOnce(Object* target, const SelectorKey& key, Tick tick, float delay, bool paused = false) {
        schedule(target, key, std::move(tick), 0, 0, delay, paused);
    }
    void unschedule(Object* target, const SelectorKey& key);
    bool isScheduled(const Object* target, const SelectorKey& key) const;

    /// One update a frame; lower priorities run first, equal ones in order of scheduling.
    void scheduleUpdate(Object* target, int priority, Tick tick, bool paused = false);
    void unscheduleUpdate(Object* target);

    void unscheduleAllForTarget(Object* target);
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const;

    void update(float dt);

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

private:
    struct Timer {
        Object* target;
        Weak<Object> watch;
        SelectorKey key;
        Tick tick;
        float interval, delay;
        double elapsed = 0;  // in double, so that sixty 1/60 s frames make a whole second
        unsigned repeat, timesExecuted = 0;
        bool useDelay;
        bool removed = false;
    };
    struct Update {
        Object* target;
        Weak<Object> watch;
        int priority;
        Tick tick;
        bool removed = false;
    };

    bool fire(Timer& timer, float dt);
    std::vector<Object*>::const_iterator findPaused(const Object* target) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<Update>> m_updates;
    std::vector<Object*> m_paused;
    std::vector<std::shared_ptr<Timer>> m_timerSnapshot;
    std::vector<std::shared_ptr<Update>> m_updateSnapshot;
    float m_timeScale = 1;
};

}  // namespace eng
