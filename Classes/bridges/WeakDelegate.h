#pragma once
// A delegate that is watched, not owned: it empties itself when its object goes. Delegate interfaces are plain
// mixins, so the object behind one is found by a checked cast; only engine objects can be watched and kept.

#include "engine/core/Log.h"
#include "engine/core/Object.h"

template <class Interface>
class WeakDelegate {
public:
    void set(Interface* delegate) {
        m_delegate = delegate;
        m_watch = delegate ? dynamic_cast<eng::Object*>(delegate) : nullptr;
        if (delegate && !m_watch) {
            eng::log("A delegate that is not an engine object cannot be watched; it is not kept");
            m_delegate = nullptr;
        }
    }
    Interface* get() const { return m_watch.alive() ? m_delegate : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Calls `f(delegate)` while holding the delegate's object, so that it may drop itself meanwhile; nothing when
    /// there is no delegate.
    template <class F>
    bool call(F&& f) const {
        eng::Ref<eng::Object> hold = m_watch.lock();
        if (!hold || !m_delegate) return false;
        Interface* delegate = m_delegate;
        f(*delegate);
        return true;
    }

private:
    Interface* m_delegate = nullptr;
    eng::Weak<eng::Object> m_watch;
};
