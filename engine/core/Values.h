#pragma once
// Text, array and dictionary values: shared by reference and changed in place.
// Look-ups never throw: a missing or mistyped entry reads as null, or as empty text, 0 or false.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class String : public Object {
public:
    String() = default;
    explicit String(std::string value) : m_value(std::move(value)) {}
    static Ref<String> create(std::string value = {}) { return make<String>(std::move(value)); }

    const std::string& value() const { return m_value; }
    const char* c_str() const { return m_value.c_str(); }
    void set(std::string value) { m_value = std::move(value); }
    bool empty() const { return m_value.empty(); }
    size_t length() const { return m_value.size(); }

    /// Leading decimal integer; 0 when there is none.
    int intValue() const;
    long long longValue() const;
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }
    /// False only for "", "0" and "false".
    bool boolValue() const { return !(m_value.empty() || m_value == "0" || m_value == "false"); }

private:
    std::string m_value;
};

class Array : public Object {
public:
    static Ref<Array> create() { return make<Array>(); }
    static Ref<Array> createWithCapacity(size_t n);

    size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    /// Null when out of range.
    Object* objectAtIndex(size_t i) const { return i < m_items.size() ? m_items[i].get() : nullptr; }
    template <class T>
    T* at(size_t i) const {
        return dynamic_cast<T*>(objectAtIndex(i));
    }
    Object* lastObject() const { return m_items.empty() ? nullptr : m_items.back().get(); }

    void addObject(Ref<Object> object) { m_items.push_back(std::move(object)); }
    void insertObject(Ref<Object> object, size_t index);
    void removeObjectAtIndex(size_t index);
    /// Removes the first occurrence, if any.
    void removeObject(const Object* object);
    void removeAllObjects() { m_items.clear(); }
    bool containsObject(const Object* object) const { return indexOfObject(object) != npos; }
    size_t indexOfObject(const Object* object) const;
    void exchangeObjectAtIndex(size_t a, size_t b);

    static constexpr size_t npos = static_cast<size_t>(-1);

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    const std::vector<Ref<Object>>& items() const { return m_items; }
    std::vector<Ref<Object>>& items() { return m_items; }

private:
    std::vector<Ref<Object>> m_items;
};

/// Keys keep the order in which they were first set.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> value;
    };

    static Ref<Dictionary> create() { return make<Dictionary>(); }

    size_t count() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    Object* objectForKey(std::string_view key) const;
    template <class T>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    String* stringForKey(std::string_view key) const { return get<String>(key); }
    Dictionary* dictForKey(std::string_view key) const { return get<Dictionary>(key); }
    Array* arrayForKey(std::string_view key) const { return get<Array>(key); }

    /// The text under the key; empty when missing or not text.
    const std::string& text(std::string_view key) const;
    int intValue(std::string_view key) const;
    long long longValue(std::string_view key) const;
    double doubleValue(std::string_view key) const;
    float floatValue(std::string_view key) const { return static_cast<float>(doubleValue(key)); }
    bool boolValue(std::string_view key) const;

    /// Sets or replaces; a null value removes the key.
    void setObject(Ref<Object> value, std::string_view key);
    void setText(std::string value, std::string_view key) { setObject(String::create(std::move(value)), key); }
    void removeObjectForKey(std::string_view key);
    void removeAllObjects() { m_entries.clear(); }

    std::vector<std::string> allKeys() const;
    const std::vector<Entry>& entries() const { return m_entries; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    const Entry* find(std::string_view key) const;

    std::vector<Entry> m_entries;
};

/// A deep copy of texts, arrays and dictionaries; other objects are shared.
Ref<Object> deepCopy(const Object* value);

}  // namespace eng
