/*
 * Creates the watch block on first demand and marks it dead in the destructor.
 */
#include "engine/core/Object.h"

namespace eng {

Object::~Object() {
    if (detail::WeakBlock* block = m_weak.load(std::memory_order_acquire)) {
        block->alive.store(false, std::memory_order_release);
        block->release();
    }
}

detail::WeakBlock* Object::weakBlock() const {
    detail::WeakBlock* block = m_weak.load(std::memory_order_acquire);
    if (block) return block;
    auto* fresh = new detail::WeakBlock;
    // When another thread got there first, the failed exchange loads its block into `block`.
    if (m_weak.compare_exchange_strong(block, fresh, std::memory_order_acq_rel)) return fresh;
    delete fresh;
    return block;
}

}  // namespace eng
