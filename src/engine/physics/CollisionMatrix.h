#pragma once
#include <array>
#include <cstdint>

#include "engine/Layers.h"

namespace engine::physics {

// Which pairs of layers touch. Symmetric; by default every layer touches every layer.
class CollisionMatrix {
public:
    CollisionMatrix() { setAll(true); }
    // True if objects on layers a and b touch (false for layers outside 0..31).
    bool collides(int a, int b) const;
    // Makes layers a and b touch or not (both directions); out-of-range layers are ignored.
    void set(int a, int b, bool on);
    // Every pair on or off.
    void setAll(bool on);
    // The layers that `layer` touches.
    LayerMask maskFor(int layer) const;

private:
    std::array<std::uint32_t, Layers::count> rows_{};
};

} // namespace engine::physics
