/*
 * Backs the shared values with plain vectors; the dictionary is a list of entries searched from
 * the front. Its typed getters find the entry, cast it to text and let String parse the number at
 * each read, so a change to a shared text shows at the next one. Out-of-range indexes are absorbed
 * rather than reported.
 */
#include "engine/core/Values.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace eng {

namespace {
// Dictionary::text returns a reference, so its fallback must outlive the call.
const std::string kEmpty;

// Reads up to the first character that does not belong: " +12px" gives 12. from_chars leaves the
// value untouched on failure, so both "px" and a number too large for N give 0.
template <class N>
N leadingNumber(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n')
        ++p;
    // from_chars takes a minus sign but no plus.
    if (*p == '+') ++p;
    N value{};
    std::from_chars(p, text.c_str() + text.size(), value);
    return value;
}
}  // namespace

int String::intValue() const {
    // Parsing wide first lets a number beyond int clamp: "3000000000" gives 2147483647. One beyond
    // long long has already become 0 here.
    const long long v = leadingNumber<long long>(m_value);
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(v);
}

long long String::longValue() const { return leadingNumber<long long>(m_value); }

double String::doubleValue() const { return std::strtod(m_value.c_str(), nullptr); }

Ref<Array> Array::createWithCapacity(size_t n) {
    auto array = create();
    array->m_items.reserve(n);
    return array;
}

void Array::insertObject(Ref<Object> object, size_t index) {
    // An index past the end appends: 9 in an array of three becomes 3.
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

void Array::removeObjectAtIndex(size_t index) {
    if (index < m_items.size()) m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
}

// Compares by address, not content; npos from a failed search is out of range, so nothing is
// removed.
void Array::removeObject(const Object* object) { removeObjectAtIndex(indexOfObject(object)); }

size_t Array::indexOfObject(const Object* object) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == object) return i;
    return npos;
}

void Array::exchangeObjectAtIndex(size_t a, size_t b) {
    if (a < m_items.size() && b < m_items.size()) std::swap(m_items[a], m_items[b]);
}

// The pointer goes into m_entries and holds only until the next insertion or removal.
const Dictionary::Entry* Dictionary::find(std::string_view key) const {
    for (const Entry& e : m_entries)
        if (e.key == key) return &e;
    return nullptr;
}

Object* Dictionary::objectForKey(std::string_view key) const {
    const Entry* e = find(key);
    return e ? e->value.get() : nullptr;
}

const std::string& Dictionary::text(std::string_view key) const {
    const String* s = stringForKey(key);
    return s ? s->value() : kEmpty;
}

int Dictionary::intValue(std::string_view key) const {
    const String* s = stringForKey(key);
    return s ? s->intValue() : 0;
}

long long Dictionary::longValue(std::string_view key) const {
    const String* s = stringForKey(key);
    return s ? s->longValue() : 0;
}

double Dictionary::doubleValue(std::string_view key) const {
    const String* s = stringForKey(key);
    return s ? s->doubleValue() : 0.0;
}

bool Dictionary::boolValue(std::string_view key) const {
    const String* s = stringForKey(key);
    return s && s->boolValue();
}

void Dictionary::setObject(Ref<Object> value, std::string_view key) {
    if (!value) return removeObjectForKey(key);
    for (Entry& e : m_entries) {
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    }
    m_entries.push_back({std::string(key), std::move(value)});
}

void Dictionary::removeObjectForKey(std::string_view key) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.key == key; });
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        keys.push_back(e.key);
    return keys;
}

// Null fails all three casts and comes back as a null reference, so a copied array keeps its empty
// slots and indexes. The recursion ends only if no container holds itself.
Ref<Object> deepCopy(const Object* value) {
    if (auto* s = dynamic_cast<const String*>(value)) return String::create(s->value());
    if (auto* a = dynamic_cast<const Array*>(value)) {
        auto copy = Array::createWithCapacity(a->count());
        for (const auto& item : *a)
            copy->addObject(deepCopy(item.get()));
        return copy;
    }
    if (auto* d = dynamic_cast<const Dictionary*>(value)) {
        auto copy = Dictionary::create();
        for (const auto& e : *d)
            copy->setObject(deepCopy(e.value.get()), e.key);
        return copy;
    }
    return Ref<Object>(const_cast<Object*>(value));
}

}  // namespace eng
