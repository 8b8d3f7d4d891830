/*
 * Answers playback queries: a track's values at a time, the sheet frame showing at a time, and a
 * state by its name.
 */
#include "engine/anim/AnimationController.h"

#include <cmath>

namespace engine::anim {

Key Track::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        // Needs keys sorted by time; the first key not before t ends the segment.
        if (t > b.time) continue;
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        Key out;
        out.time = t;
        // Keys at 0 s and 2 s with values 10 and 20 give 12.5 at 0.5 s. Values beyond the track's
        // width keep their defaults.
        for (int k = 0; k < 4; ++k) out.values[k] = a.values[k] + (b.values[k] - a.values[k]) * f;
        return out;
    }
    return keys.back();
}

std::size_t AnimationState::frameAt(float t) const {
    if (frames.empty()) return 0;
    float acc = 0.0f;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        acc += frames[i].duration;
        // A frame ends just before its summed time: with two frames of 0.5 s, t = 0.5 shows index
        // 1, and later times hold the last.
        if (t < acc) return i;
    }
    return frames.size() - 1;
}

const AnimationState* AnimationController::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace engine::anim
