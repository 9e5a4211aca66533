#pragma once
// Objects handed to Java as 32-bit numbers: entries of a table, never addresses. Java gives the number back later;
// one that is unknown, or whose object has gone, finds nothing. Main thread only.

#include <unordered_map>

#include "engine/core/Object.h"

class JavaHandles {
public:
    static JavaHandles& shared();

    /// The object's number, the same while it lives; never 0. Null gives 0.
    int handleFor(eng::Object* object);
    /// The object while it lives; null for 0, an unknown number or a gone object.
    eng::Ref<eng::Object> objectFor(int handle) const;
    template <class T>
    eng::Ref<T> get(int handle) const {
        return eng::cast<T>(objectFor(handle));
    }
    void forget(int handle) { m_entries.erase(handle); }
    size_t size() const { return m_entries.size(); }

private:
    void dropGone();

    std::unordered_map<int, eng::Weak<eng::Object>> m_entries;
    int m_next = 1;
};
