#pragma once
// The one source of randomness: uniformly distributed 32-bit numbers from a seedable generator.

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : m_engine(seed) {}
    void seed(uint32_t seed) { m_engine.seed(seed); }

    uint32_t next() { return static_cast<uint32_t>(m_engine()); }
    /// 0 to n - 1 as the number modulo n; 0 when n <= 0.
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }
    /// The lowest bit.
    bool coin() { return (next() & 1u) != 0; }
    /// Uniform in [0, 1).
    double unit() { return next() / 4294967296.0; }

private:
    std::mt19937 m_engine;
};

/// The process's random source; the driver seeds it with --seed.
Random& random();

}  // namespace eng
