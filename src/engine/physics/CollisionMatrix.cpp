/*
 * Stores the layer pairs as one 32-bit row per layer, where bit b of row a tells whether a and b
 * touch; changes keep both rows equal, so a lookup reads just one.
 */
#include "engine/physics/CollisionMatrix.h"

namespace engine::physics {

namespace {
bool inRange(int l) { return l >= 0 && l < Layers::count; }
} // namespace

bool CollisionMatrix::collides(int a, int b) const {
    if (!inRange(a) || !inRange(b)) return false;
    return (rows_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::set(int a, int b, bool on) {
    if (!inRange(a) || !inRange(b)) return;
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    // Turning on the pair (1, 3) sets bit 3 (value 8) in row 1 and bit 1 (value 2) in row 3.
    if (on) { ra |= 1u << b; rb |= 1u << a; }
    else { ra &= ~(1u << b); rb &= ~(1u << a); }
}

void CollisionMatrix::setAll(bool on) { rows_.fill(on ? 0xffffffffu : 0u); }

LayerMask CollisionMatrix::maskFor(int layer) const {
    if (!inRange(layer)) return LayerMask::none();
    return {rows_[static_cast<std::size_t>(layer)]};
}

} // namespace engine::physics
