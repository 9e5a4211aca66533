/*
 * Gives engine objects int handles that Java can carry, and turns them back into objects. Entries
 * are weak, so a handle keeps nothing alive and objectFor() answers null once its object is gone;
 * 0 stands for no object.
 */
#include "bridges/JavaHandles.h"

#include <climits>

JavaHandles& JavaHandles::shared() {
    static JavaHandles handles;
    return handles;
}

int JavaHandles::handleFor(eng::Object* object) {
    if (!object) return 0;
    for (const auto& [handle, watch] : m_entries)
        if (watch.get() == object) return handle;
    // Sweeps dead entries only at sizes 64, 128, 256 and so on, so most insertions skip that cost.
    if (m_entries.size() >= 64 && (m_entries.size() & (m_entries.size() - 1)) == 0) dropGone();
    int handle = m_next;
    // After INT_MAX the numbering restarts at 1, so handles still in the map must be stepped over.
    while (handle == 0 || m_entries.contains(handle))
        handle = handle == INT_MAX ? 1 : handle + 1;
    m_next = handle == INT_MAX ? 1 : handle + 1;
    m_entries.emplace(handle, eng::Weak<eng::Object>(object));
    return handle;
}

eng::Ref<eng::Object> JavaHandles::objectFor(int handle) const {
    const auto it = m_entries.find(handle);
    return it == m_entries.end() ? nullptr : it->second.lock();
}

void JavaHandles::dropGone() {
    std::erase_if(m_entries, [](const auto& entry) { return !entry.second.alive(); });
}
