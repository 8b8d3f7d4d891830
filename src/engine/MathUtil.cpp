/*
 * Wraps, bounces, steps and compares floats, and steps vectors by length; pingPong is built on
 * repeat.
 */
#include "engine/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

// Because floor rounds down, negative t wraps too: repeat(-1, 3) is -1 + 3 = 2.
float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 3, t = 4 gives r = 4, then 3 - |4 - 3| = 2.
float pingPong(float t, float length) {
    float r = repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float len = d.length();
    // The zero test prevents 0 / 0 when maxDelta is negative.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.length();
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

// The 1e-7 floor governs values near zero.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}

} // namespace engine::math
