#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The game's random source: seedable, deterministic across builds and platforms
// (its own generator, not the standard library's distributions).
class Random {
public:
    // Seeds with `seed`; the same seed gives the same sequence.
    explicit Random(std::uint64_t seed = 0x48697665ull);
    // Restarts the sequence from `seed`.
    void seed(std::uint64_t seed);
    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1], both ends included.
    float value();
    // Raw 64 random bits.
    std::uint64_t next();
    // The generator's whole state: restoring it with setState() continues the same sequence.
    std::array<std::uint64_t, 4> state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    // Continues from a state state() gave; precondition: not all four words zero.
    void setState(const std::array<std::uint64_t, 4>& s) {
        for (int i = 0; i < 4; ++i) state_[i] = s[static_cast<std::size_t>(i)];
    }

private:
    std::uint64_t state_[4];
};

} // namespace engine
