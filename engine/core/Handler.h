#pragma once
// Callbacks. A handler made from (object, member) watches its object and holds it while the call runs, so a node may
// remove itself from inside its own callback; once the object is gone, calling the handler does nothing.

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class Signature>
class Handler;

template <class... Args>
class Handler<void(Args...)> {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class T, class M>
    requires std::is_base_of_v<M, T> && std::is_base_of_v<Object, T> Handler(T* target, void (M::*method)(Args...)) {
        if (!target || !method) return;
        m_target = Weak<Object>(static_cast<Object*>(target));
        m_bound = true;
        m_call = [method](Object* object, Args... args) { (static_cast<T*>(object)->*method)(args...); };
    }

    /// A plain callable. It must not own, directly or not, whatever owns this handler.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Handler>) Handler(F&& function) {
        m_call = [f = std::forward<F>(function)](Object*, Args... args) mutable { f(args...); };
    }

    explicit operator bool() const { return m_call && (!m_bound || m_target.alive()); }
    /// Made for an object that is gone since: a call would do nothing.
    bool expired() const { return m_bound && !m_target.alive(); }
    Object* target() const { return m_target.get(); }

    void operator()(Args... args) const {
        if (!m_call) return;
        if (!m_bound) return m_call(nullptr, args...);
        Ref<Object> hold = m_target.lock();
        if (hold) m_call(hold.get(), args...);
    }

private:
    Weak<Object> m_target;
    bool m_bound = false;
    std::function<void(Object*, Args...)> m_call;
};

/// Identifies a scheduled callback, so that scheduling it again replaces rather than adds.
class SelectorKey {
public:
    SelectorKey() = default;
    template <class M>
    requires std::is_member_function_pointer_v<M> SelectorKey(M method) {
        static_assert(sizeof(M) <= sizeof(m_bytes));
        std::memcpy(m_bytes.data(), &method, sizeof(M));
        m_kind = 1;
    }
    SelectorKey(std::string_view name) : m_name(name), m_kind(2) {}
    SelectorKey(const char* name) : SelectorKey(std::string_view(name)) {}
    bool operator==(const SelectorKey& o) const {
        return m_kind == o.m_kind && m_bytes == o.m_bytes && m_name == o.m_name;
    }

private:
    std::array<unsigned char, 16> m_bytes{};
    std::string m_name;
    int m_kind = 0;
};

}  // namespace eng
