#include "model/Random.h"

#include <random>

namespace lexicor {

Random& Random::instance() {
    static Random random;
    return random;
}

std::uint32_t Random::mixSeed(std::uint64_t seed) {
    // The splitmix64 finaliser: every input bit reaches every output bit.
    seed += 0x9E3779B97F4A7C15ull;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ull;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBull;
    seed ^= seed >> 31;
    return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}

std::uint64_t Random::entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

int Random::draw() {
    // The classic linear congruential generator of the C runtime.
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFF);
}

std::uint32_t Random::wideDraw(std::uint32_t range) {
    const auto low = static_cast<std::uint32_t>(draw());
    if (range <= static_cast<std::uint32_t>(kMax) + 1) {
        return low;
    }
    return (static_cast<std::uint32_t>(draw()) << 15) | low;
}

std::uint32_t Random::below(std::uint32_t n) {
    if (n <= 1) {
        return 0;
    }
    // Rejection keeps wide draws uniform; 15-bit draws stay plain "mod n" so small
    // lists behave exactly as the classic algorithms do.
    if (n <= static_cast<std::uint32_t>(kMax) + 1) {
        return static_cast<std::uint32_t>(draw()) % n;
    }
    const std::uint32_t span = 1u << 30;
    const std::uint32_t limit = span - span % n;
    std::uint32_t r;
    do {
        r = wideDraw(n);
    } while (r >= limit);
    return r % n;
}

} // namespace lexicor
