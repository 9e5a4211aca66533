#pragma once
// Named broadcasts. Observers are watched, not held: a freed observer is simply no longer told.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter& shared();

    /// One entry per observer and name; adding it again replaces the handler.
    void addObserver(Object* observer, std::string_view name, Handler<void(Object*)> handler);
    void removeObserver(Object* observer, std::string_view name);
    void removeAllObservers(Object* observer);
    /// Tells every observer of the name, in order of registration; observers may come and go meanwhile.
    void postNotification(std::string_view name, Object* object = nullptr);
    size_t observerCount(std::string_view name) const;

private:
    struct Entry {
        Object* observer;
        Weak<Object> watch;
        std::string name;
        Handler<void(Object*)> handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace eng
