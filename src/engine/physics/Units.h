#pragma once
#include <box2d/b2_math.h>

#include "engine/Vec2.h"

namespace engine::physics {

// World units are reference pixels; Box2D works in meters. A tile (12 px) is one meter, which
// keeps shots (2-4 px) and bosses (up to ~100 px) inside Box2D's comfortable 0.1-10 m range.
inline constexpr float pixelsPerMeter = 12.0f;

inline b2Vec2 toMeters(Vec2 p) { return {p.x / pixelsPerMeter, p.y / pixelsPerMeter}; }
inline float toMeters(float pixels) { return pixels / pixelsPerMeter; }
inline Vec2 toPixels(b2Vec2 m) { return {m.x * pixelsPerMeter, m.y * pixelsPerMeter}; }
inline float toPixels(float meters) { return meters * pixelsPerMeter; }

} // namespace engine::physics
