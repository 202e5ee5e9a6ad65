#pragma once

#include <cstdint>

namespace lexicor {

// The application's one source of randomness. draw() is uniform over 0..32767, the
// classic C runtime generator, so the shuffle and the quiz's word picking, which are
// built on 15-bit draws, give the same orders for the same seed on every platform; a
// seeded source makes shuffles and quizzes reproducible in tests.
class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(std::uint32_t seed = 1) : m_state(seed) {}

    // The application-wide instance, seeded from the system at start-up.
    static Random& instance();

    // Sets the generator's state as it is; tests use it to reach chosen draws.
    void seed(std::uint32_t seed) { m_state = seed; }
    // Seeds from any number, a clock value or a user's --seed, through a mixing step:
    // raw nearby states give nearly the same first draws, mixed ones unrelated draws.
    void seedMixed(std::uint64_t seed) { m_state = mixSeed(seed); }
    static std::uint32_t mixSeed(std::uint64_t seed);
    // A seed from the operating system's entropy source.
    static std::uint64_t entropySeed();
    int draw();
    // Uniform over 0..n-1 for any n >= 1; for n above 32768 it combines draws.
    std::uint32_t below(std::uint32_t n);
    // A draw wide enough for lists of any size: one 15-bit draw while the range fits,
    // so small lists keep their classic orders, and 30 bits beyond 32767.
    std::uint32_t wideDraw(std::uint32_t range);

private:
    std::uint32_t m_state;
};

} // namespace lexicor
