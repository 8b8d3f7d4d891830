#pragma once
#include <numbers>

#include "engine/Rgba.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine::math {

// Radians in one degree.
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// An angle of `deg` degrees in radians.
constexpr float radians(float deg) { return deg * kRadiansPerDegree; }

// Clamps v to [lo, hi].
constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Clamps v to [0, 1].
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
// Linear blend from a to b by t, with t clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Rgba lerp(Rgba a, Rgba b, float t) {
    float k = clamp01(t);
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
// Linear blend without clamping t.
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
// t bounced back and forth in [0, length]; precondition: length > 0.
float pingPong(float t, float length);
// t wrapped into [0, length); precondition: length > 0.
float repeat(float t, float length);
// Moves current toward target by at most maxDelta, never overshooting.
float moveTowards(float current, float target, float maxDelta);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
// -1, 0 or +1 as C# Mathf.Sign gives it: +1 for zero.
constexpr float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }
// True when a and b differ by less than a few float ulps of their size.
bool approximately(float a, float b);

} // namespace engine::math
