#pragma once
// Serves touches to targeted handlers, lowest priority number first; among equal priorities the one drawn in front
// first (the nodes a node holds are drawn over it), then those not in sight, newest registration first. A handler that
// claims a touch and swallows hides it from every later handler. Handlers may register and leave while a touch is
// dispatched; those that leave hear nothing more. While the director has a scene change waiting for the next frame,
// no touch begins, one that ends is cancelled and the back key goes unheard: the screen is on its way out.

#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchHandler* handler, int priority, bool swallows);
    void removeDelegate(TouchHandler* handler);
    void removeAllDelegates();
    void setPriority(TouchHandler* handler, int priority);
    bool isRegistered(const TouchHandler* handler) const;
    size_t handlerCount() const { return m_handlers.size(); }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    bool isDispatchEnabled() const { return m_enabled; }
    void setDispatchEnabled(bool enabled) { m_enabled = enabled; }

private:
    struct Entry {
        TouchHandler* handler;
        Weak<Object> watch;
        int priority;
        bool swallows;
        unsigned long long order;
        std::vector<int> claimed;  // ids of the touches it claimed
        bool removed = false;
    };
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(Touch* touch, Phase phase);
    std::vector<std::shared_ptr<Entry>> sortedSnapshot();

    std::vector<std::shared_ptr<Entry>> m_handlers;
    unsigned long long m_counter = 0;
    bool m_enabled = true;
};

/// The back key goes to the newest listener still registered; one press does one thing.
class KeypadDispatcher {
public:
    void addDelegate(BackKeyHandler* handler);
    void removeDelegate(BackKeyHandler* handler);
    /// Whether some listener heard it.
    bool dispatchBack();
    size_t delegateCount() const { return m_handlers.size(); }

private:
    struct Entry {
        BackKeyHandler* handler;
        Weak<Object> watch;
    };
    std::vector<Entry> m_handlers;
};

}  // namespace eng
