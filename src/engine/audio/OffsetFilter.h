#pragma once
#include <vector>

namespace engine::audio {

// Takes the constant offset out of synthesised samples (narrow square waves carry one under
// their envelope: it thumps and wastes headroom) with a gentle high-pass at kOffsetCutHz.
inline constexpr float kOffsetCutHz = 20.0f;
// The fade over the last samples of a one-shot sound, so the filter's leftover ends at 0
// without a click, seconds.
inline constexpr float kEndFadeSeconds = 0.004f;

// A one-shot clip at `sampleRate` Hz: filtered from silence, its last kEndFadeSeconds faded
// out; the length is kept. Empty stays empty.
void removeOffset(std::vector<float>& samples, int sampleRate);
// A looping track at `sampleRate` Hz: filtered as if it had always been looping, so the loop
// point stays seamless; the length is kept.
void removeOffsetLooped(std::vector<float>& samples, int sampleRate);

} // namespace engine::audio
