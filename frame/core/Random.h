#pragma once
#include <cstdint>

// The pack's 32-bit linear congruential generator: seed := seed * 134775813 + 1 (mod 2^32);
// a number below n is the high 32 bits of the 64-bit product of the new seed and n.
class KRandom
{
public:
    explicit KRandom(std::uint32_t seed = 0) : m_seed(seed) {}

    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }
    // Seeds the generator from the clock.
    void randomize();

    // A number in 0 .. n-1 (0 when n <= 0, the seed still advancing).
    int below(int n)
    {
        step();
        if (n <= 0)
            return 0;
        return static_cast<int>((static_cast<std::uint64_t>(m_seed) * static_cast<std::uint32_t>(n)) >> 32);
    }
    // A number in [0, 1).
    double real()
    {
        step();
        return static_cast<double>(m_seed) / 4294967296.0;
    }

private:
    void step() { m_seed = m_seed * 134775813u + 1u; }

    std::uint32_t m_seed;
};

// The process-wide generator. Unseeded, it replays the same sequence at every start.
KRandom &globalRandom();
