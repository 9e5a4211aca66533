#pragma once
// Actions change a node over time. An interval action maps elapsed time to a fraction t in [0, 1] and ends exactly on
// its target value; a zero-length one completes on its first step.

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

class Node;

class Action : public Object {
public:
    virtual void startWithTarget(Node* target) { m_originalTarget = m_target = target; }
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const { return true; }
    /// Called once a frame with the frame's seconds.
    virtual void step(float dt) {}
    /// Called with the fraction of the action done, 0 to 1.
    virtual void update(float t) {}

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;  // the node owns its actions through the manager; it outlives them
    Node* m_originalTarget = nullptr;
    int m_tag = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = std::max(0.0f, seconds); }
    /// A fresh action that plays this one backwards; null where there is none.
    virtual Ref<FiniteTimeAction> reverse() const { return nullptr; }
    /// A fresh copy, not yet started.
    virtual Ref<FiniteTimeAction> clone() const = 0;

protected:
    float m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    /// The first step after a start counts as time 0, so the action is seen at its start for one frame.
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration = 0) { setDuration(duration); }
    float m_elapsed = 0;
    bool m_firstTick = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float) override { update(1); }
};

namespace detail {
/// From `from` to `to`; exactly `to` once t reaches 1, whatever the rounding on the way.
inline float lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }
}  // namespace detail

}  // namespace eng
