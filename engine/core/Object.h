#pragma once
// Reference-counted objects: Ref<T> owns, Weak<T> watches.
//
// Every engine and game object derives from Object. A new object starts with no owner; the first Ref takes it.
// Constructors never make a Ref of `this`: build with Object::make or a create() that does `Ref<T> p{new T}`,
// then initialise through the Ref.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/MainThread.h"

namespace eng {

class Object;

namespace detail {
// Shared by an object and its Weak watchers; outlives the object while any watcher remains.
struct WeakBlock {
    std::atomic<int> watchers{1};  // the object's own hold counts as one
    std::atomic<bool> alive{true};
    void retain() { watchers.fetch_add(1, std::memory_order_relaxed); }
    void release() {
        if (watchers.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
};
}  // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void release() const {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    int referenceCount() const { return m_refs.load(std::memory_order_relaxed); }

    detail::WeakBlock* weakBlock() const;

private:
    mutable std::atomic<int> m_refs{0};
    mutable std::atomic<detail::WeakBlock*> m_weak{nullptr};
};

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_ptr(object) {
        if (m_ptr) m_ptr->retain();
    }
    Ref(const Ref& other) : Ref(other.m_ptr) {}
    Ref(Ref&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& other) noexcept : m_ptr(other.detach()) {}
    ~Ref() {
        if (m_ptr) m_ptr->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const { return m_ptr; }

    /// Hands the reference over to the caller, who must release it.
    T* detach() { return std::exchange(m_ptr, nullptr); }
    void reset() { *this = Ref(); }

private:
    T* m_ptr = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Checked downcast; null when the object is not a T.
template <class T, class U>
Ref<T> cast(const Ref<U>& object) {
    return Ref<T>(dynamic_cast<T*>(object.get()));
}
template <class T, class U>
T* cast(U* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { assign(object); }
    Weak(const Ref<T>& object) { assign(object.get()); }
    Weak(const Weak& other) : m_ptr(other.m_ptr), m_block(other.m_block) {
        if (m_block) m_block->retain();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : Weak(other.lock().get()) {}
    Weak& operator=(const Weak& other) {
        Weak copy(other);
        std::swap(m_ptr, copy.m_ptr);
        std::swap(m_block, copy.m_block);
        return *this;
    }
    Weak& operator=(T* object) { return *this = Weak(object); }
    ~Weak() {
        if (m_block) m_block->release();
    }

    /// The object while it lives, else null. Main thread only.
    T* get() const {
        ENG_MAIN_THREAD_ONLY();
        return alive() ? m_ptr : nullptr;
    }
    Ref<T> lock() const { return Ref<T>(get()); }
    bool alive() const { return m_block && m_block->alive.load(std::memory_order_acquire); }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    void reset() { *this = Weak(); }
    bool operator==(const T* object) const { return get() == object; }

private:
    void assign(T* object) {
        if (!object) return;
        m_ptr = object;
        m_block = static_cast<const Object*>(object)->weakBlock();
        m_block->retain();
    }

    T* m_ptr = nullptr;
    detail::WeakBlock* m_block = nullptr;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<T*>()(r.get()); }
};
