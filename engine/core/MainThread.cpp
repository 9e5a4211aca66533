#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace eng {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void postToMainThread(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

size_t drainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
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
