#include "engine/audio/OffsetFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {

namespace {

float coefficient(int sampleRate) {
    return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * kOffsetCutHz / sampleRate));
}

// Runs the high-pass over `samples` from `state` (the filter's running mean); returns the
// state at the end.
float filter(std::vector<float>& samples, float a, float state, bool write) {
    for (float& x : samples) {
        state += a * (x - state);
        if (write) x -= state;
    }
    return state;
}

} // namespace

void removeOffset(std::vector<float>& samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return;
    filter(samples, coefficient(sampleRate), 0.0f, true);
    const std::size_t fade =
        std::min(samples.size(), static_cast<std::size_t>(kEndFadeSeconds * static_cast<float>(sampleRate)) + 1);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void removeOffsetLooped(std::vector<float>& samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return;
    const float a = coefficient(sampleRate);
    // A dry pass over the loop gives the state it would have coming round; a loop shorter than
    // the filter's memory gets a few more turns.
    float state = 0.0f;
    const double memory = static_cast<double>(sampleRate) / kOffsetCutHz;
    for (double done = 0.0; done < 4.0 * memory; done += static_cast<double>(samples.size()))
        state = filter(samples, a, state, false);
    filter(samples, a, state, true);
}

} // namespace engine::audio
