/*
 * Remembers which thread claimed to be the main one, and keeps a locked queue that other threads
 * fill and the main thread empties.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::atomic<std::thread::id> g_mainThread;
}  // namespace

bool isMainThread() {
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id expected;
    // The exchange succeeds only while no thread is stored; otherwise it loads the stored id into
    // `expected` for the comparison.
    return g_mainThread.compare_exchange_strong(expected, self) || expected == self;
}

void requireMainThread(const char* where) {
    if (isMainThread()) return;
    std::fprintf(stderr, "%s: called off the main thread\n", where);
    std::abort();
}

void postToMainThread(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

size_t drainMainThreadQueue() {
    ENG_MAIN_THREAD_ONLY();
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap, so running work may post more without deadlock.
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& work : batch)
        work();
    return batch.size();
}

bool mainThreadQueueEmpty() {
    std::lock_guard lock(g_mutex);
    return g_queue.empty();
}

}  // namespace eng
