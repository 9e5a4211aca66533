/*
 * Keeps one listener behind a mutex, reports export calls to it, and queues the game's work for
 * the main thread.
 */
#include "app/JavaExports.h"

#include <mutex>

#include "engine/core/MainThread.h"

namespace javaexports {

namespace {
std::mutex g_mutex;
Listener g_listener;
}  // namespace

void setListener(Listener listener) {
    std::lock_guard lock(g_mutex);
    g_listener = std::move(listener);
}

void heard(std::string_view name, const std::vector<eng::java::Value>& args) {
    // The copy is called after the lock is released, so a listener may itself call setListener
    // without deadlock.
    Listener listener;
    {
        std::lock_guard lock(g_mutex);
        listener = g_listener;
    }
    if (listener) listener(name, args);
}

void onMainThread(std::function<void()> work) { eng::postToMainThread(std::move(work)); }

}  // namespace javaexports
