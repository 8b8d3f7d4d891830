#pragma once
#include "engine/Vec2.h"

namespace engine {

// An axis-aligned rectangle: x, y of its lower-left corner (y up: world and screen), width and
// height. Where a use puts the origin elsewhere it says so.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // True if p lies inside or on the edge.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // True if the two rectangles share some area.
    constexpr bool overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
};

template <typename S> struct RecordTraits;
template <typename S> class RecordBuilder;

// Rectangles in data: {"x": .., "y": .., "width": .., "height": ..}.
template <> struct RecordTraits<Rect> {
    static void describe(RecordBuilder<Rect>& r);
};

} // namespace engine
