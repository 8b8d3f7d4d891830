/*
 * Expands one 64-bit seed into four state words, then derives every number from next(). The
 * integer range may draw more than once, while value() and the float range draw exactly once.
 * Adding, removing or reordering calls therefore shifts all later results for the same seed.
 */
#include "engine/Random.h"

namespace engine {
namespace {

// Advances x through the reference, so repeated calls give different words. The mixing is
// one-to-one, so even seed 0 can't leave all four state words zero.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// k must be 1 to 63; 0 would shift by 64, which is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

Random::Random(std::uint64_t s) { seed(s); }

void Random::seed(std::uint64_t s) {
    for (auto& word : state_) word = splitMix(s);
}

std::uint64_t Random::next() {
    // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Taken before state_[1] changes below; the order of these updates defines the sequence.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence doesn't advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can overflow int, as from INT_MIN to INT_MAX.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = ~0ull - (~0ull % span);
    std::uint64_t r;
    do { r = next(); } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
