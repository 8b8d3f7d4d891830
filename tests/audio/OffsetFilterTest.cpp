/*
 * Feeds tones with a known constant offset to the two in-place offset filters and measures what is
 * left as the mean of the samples. The one-shot tone swells from silence and fades again, while
 * the looped tone runs on from its last sample into its first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/audio/OffsetFilter.h"

namespace {

constexpr int kRate = 44100;

// A narrow-square-like tone: a 440 Hz wave riding on an offset of `offset`, `seconds` long,
// under a rise-and-fall envelope when `enveloped`.
std::vector<float> offsetTone(float offset, float seconds, bool enveloped) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Half a sine over the whole length: 0 at the start, 1 in the middle, close to 0 at the
        // end.
        const double env = enveloped ? std::sin(std::numbers::pi * t / seconds) : 1.0;
        s[i] = static_cast<float>(env * (offset + 0.3 * std::sin(2.0 * std::numbers::pi * 440.0 * t)));
    }
    return s;
}

double mean(const std::vector<float>& s) { return std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size()); }

TEST(OffsetFilter, AOneShotSoundLosesItsOffsetKeepsItsLengthAndEndsAtSilence) {
    std::vector<float> s = offsetTone(-0.14f, 0.3f, true);
    const std::size_t length = s.size();
    // Checks the input first: a half sine averages 2/pi, so -0.14 gives a mean near -0.089.
    ASSERT_GT(std::abs(mean(s)), 0.08);
    engine::audio::removeOffset(s, kRate);
    EXPECT_EQ(s.size(), length);
    EXPECT_LT(std::abs(mean(s)), 0.005);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_EQ(s.front(), 0.0f) << "it starts from silence, as the tone does";

    std::vector<float> empty;
    engine::audio::removeOffset(empty, kRate);
    EXPECT_TRUE(empty.empty());
}

TEST(OffsetFilter, ALoopLosesItsOffsetAndStaysSeamlessAtItsLoopPoint) {
    // Whole cycles of 441 Hz make the tone itself seamless; the filter must keep it so.
    std::vector<float> s(kRate);
    // 441 Hz at 44100 samples a second is exactly 100 samples a cycle, so the buffer holds 441
    // whole cycles.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(-0.1 + 0.3 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / kRate));
    engine::audio::removeOffsetLooped(s, kRate);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(kRate));
    EXPECT_LT(std::abs(mean(s)), 0.002);
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest * 1.01f);
    EXPECT_NEAR(s.front(), 0.0f, 0.02f) << "no leftover offset (it was -0.1) at the start of the first turn";
}

} // namespace
