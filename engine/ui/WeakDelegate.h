#pragma once
// A delegate or data source that is watched, not owned: once its object is freed it reads as none. Calls go through
// `call`, which holds the object until the call returns, so a delegate may drop the widget that calls it.

#include <utility>

#include "engine/core/Object.h"

namespace eng {

template <class Interface>
class WeakDelegate {
public:
    WeakDelegate() = default;
    WeakDelegate(Interface* delegate) { *this = delegate; }
    WeakDelegate& operator=(Interface* delegate) {
        m_delegate = delegate;
        m_watch = Weak<Object>(dynamic_cast<Object*>(delegate));
        m_watched = m_watch.alive();
        return *this;
    }

    /// The delegate while it lives. One that is not an engine object cannot be watched and is taken as given.
    Interface* get() const {
        if (!m_delegate) return nullptr;
        return !m_watched || m_watch.alive() ? m_delegate : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

    /// Calls `method` on the delegate, holding it meanwhile; does nothing without one.
    template <class Method, class... Args>
    void call(Method method, Args&&... args) const {
        Interface* delegate = get();
        if (!delegate) return;
        Ref<Object> hold = m_watch.lock();
        (delegate->*method)(std::forward<Args>(args)...);
    }

private:
    Interface* m_delegate = nullptr;
    Weak<Object> m_watch;
    bool m_watched = false;
};

}  // namespace eng
