#pragma once
// A handle on a source of uniformly distributed 32-bit numbers, so that the rules draw from the game's one random
// source (eng::Random) and from the server's generators alike. A coin is the lowest bit; a draw from 0 to n - 1 is
// the number modulo n. The handle does not own the source, which must outlive it.

#include <concepts>
#include <cstdint>
#include <type_traits>

class PuzzleRandom {
public:
    /// Any object with next() or operator() giving 32-bit numbers; a handle converts from it where one is asked for.
    template <class Source>
    requires(!std::same_as<std::remove_cvref_t<Source>, PuzzleRandom> && !std::is_const_v<Source>)
        PuzzleRandom(Source& source)
        : m_source(&source), m_next(&nextOf<Source>) {}  // NOLINT(google-explicit-constructor)

    uint32_t next() const { return m_next(m_source); }
    /// 0 to n - 1; 0 when n <= 0.
    int below(int n) const { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }
    /// low to high, both included; low when the range is empty.
    int between(int low, int high) const { return low + below(high - low + 1); }
    bool coin() const { return (next() & 1u) != 0; }

private:
    template <class Source>
    static uint32_t nextOf(void* source) {
        Source& s = *static_cast<Source*>(source);
        if constexpr (requires { s.next(); })
            return static_cast<uint32_t>(s.next());
        else
            return static_cast<uint32_t>(s());
    }

    void* m_source;
    uint32_t (*m_next)(void*);
};
