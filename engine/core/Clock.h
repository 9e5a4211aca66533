#pragma once
// The one source of time. The desktop uses the system's; the driver and tests step a manual one.

#include <atomic>
#include <memory>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic seconds, for frame steps and timeouts.
    virtual double monotonic() const = 0;
    /// Seconds since 1970, for timestamps and the coin clock.
    virtual double wallTime() const = 0;
};

class SystemClock final : public Clock {
public:
    double monotonic() const override;
    double wallTime() const override;
};

/// Moves only when told to; both readings advance together. Other threads (the local server) may read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallStart = 1'767'225'600.0) : m_wall(wallStart) {}
    double monotonic() const override { return m_mono.load(std::memory_order_relaxed); }
    double wallTime() const override { return m_wall.load(std::memory_order_relaxed); }
    void advance(double seconds) {
        m_mono.store(m_mono.load() + seconds);
        m_wall.store(m_wall.load() + seconds);
    }
    void setWallTime(double t) { m_wall.store(t); }

private:
    std::atomic<double> m_mono{0};
    std::atomic<double> m_wall;
};

/// The process's clock; any thread may read it.
Clock& clock();
/// Replaces the process's clock; null restores the system clock. A replaced clock stays alive, for the threads that
/// may still be reading it.
void setClock(std::shared_ptr<Clock> clock);

}  // namespace eng
