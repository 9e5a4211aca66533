#include "engine/core/Clock.h"

#include <chrono>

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
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

Clock& clock() { return *current(); }

void setClock(std::shared_ptr<Clock> clock) { current() = clock ? std::move(clock) : std::make_shared<SystemClock>(); }

}  // namespace eng
