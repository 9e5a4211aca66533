#pragma once
// The one source of time. The desktop uses the system's; the driver and tests step a manual one.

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

/// Moves only when told to; both readings advance together.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallStart = 1'767'225'600.0) : m_wall(wallStart) {}
    double monotonic() const override { return m_mono; }
    double wallTime() const override { return m_wall; }
    void advance(double seconds) {
        m_mono += seconds;
        m_wall += seconds;
    }
    void setWallTime(double t) { m_wall = t; }

private:
    double m_mono = 0;
    double m_wall;
};

Clock& clock();
/// Replaces the process's clock; null restores the system clock.
void setClock(std::shared_ptr<Clock> clock);

}  // namespace eng
