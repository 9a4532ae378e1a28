/*
 * Seeds KRandom from the clock and holds the one process-wide generator.
 */
#include "Random.h"

#include <chrono>

void KRandom::randomize()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    // XORs the monotonic microseconds with the wall-clock milliseconds and keeps only the low 32
    // bits.
    m_seed = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()
                                        ^ std::chrono::duration_cast<std::chrono::milliseconds>(wall).count());
}

KRandom &globalRandom()
{
    // The function-local static is built on first use, thread-safely, and starts from seed 0.
    static KRandom random;
    return random;
}
