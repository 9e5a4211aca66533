#include "engine/core/Clock.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace eng {

double SystemClock::monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wallTime() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {
SystemClock g_system;
std::atomic<Clock*> g_current{&g_system};
std::mutex g_keptMutex;
// Every clock once set stays alive: another thread (the local server's computer players) may be reading one while
// the main thread replaces it. A process sets a handful.
std::vector<std::shared_ptr<Clock>> g_kept;
}  // namespace

Clock& clock() { return *g_current.load(std::memory_order_acquire); }

void setClock(std::shared_ptr<Clock> clock) {
    Clock* next = clock ? clock.get() : &g_system;
    if (clock) {
        const std::lock_guard lock{g_keptMutex};
        g_kept.push_back(std::move(clock));
    }
    g_current.store(next, std::memory_order_release);
}

}  // namespace eng
