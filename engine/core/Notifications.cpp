/*
 * Keeps a list of shared entries, each pairing a watched observer and a name with a handler.
 * Posting walks a copy of the matching entries, and the `removed` flag tells that copy about
 * removals made meanwhile.
 */
#include "engine/core/Notifications.h"

#include <algorithm>
#include <memory>

namespace eng {

NotificationCenter& NotificationCenter::shared() {
    // Never destroyed: singletons that outlive main() still leave it from their destructors.
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(Object* observer, std::string_view name, Handler<void(Object*)> handler) {
    for (auto& e : m_entries) {
        // The address alone isn't enough: a new object may sit where a freed observer was.
        if (!e->removed && e->observer == observer && e->name == name && e->watch.alive()) {
            e->handler = std::move(handler);
            return;
        }
    }
    m_entries.push_back(
        std::make_shared<Entry>(Entry{observer, Weak<Object>(observer), std::string(name), std::move(handler), false}));
}

void NotificationCenter::removeObserver(Object* observer, std::string_view name) {
    // Marking comes before erasing because a post in progress may still hold the entry and must
    // skip it.
    for (auto& e : m_entries)
        if (e->observer == observer && e->name == name) e->removed = true;
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

void NotificationCenter::removeAllObservers(Object* observer) {
    for (auto& e : m_entries)
        if (e->observer == observer) e->removed = true;
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

void NotificationCenter::postNotification(std::string_view name, Object* object) {
    // Keeps the object alive until the last handler returns; one that had no owner is freed on
    // return unless a handler took a Ref.
    Ref<Object> holdObject(object);
    std::erase_if(m_entries, [](const auto& e) { return e->removed || !e->watch.alive(); });
    // Handlers may change m_entries, which would invalidate its iterators. An observer added
    // meanwhile hears only the next post.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : m_entries)
        if (e->name == name) snapshot.push_back(e);
    for (auto& e : snapshot)
        if (!e->removed) e->handler(object);
}

size_t NotificationCenter::observerCount(std::string_view name) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const auto& e) { return !e->removed && e->name == name && e->watch.alive(); });
}

}  // namespace eng
