#pragma once
#include "engine/Component.h"
#include "engine/render/Painter.h"

namespace engine::render {

// A component the renderer draws: world drawables through each camera, ordered by depth
// (larger z first, so smaller z is in front) and then by `order` (larger on top); screen
// drawables after every camera, by `order` only.
class Drawable : public Component {
public:
    // Sorting value among drawables at the same depth; larger draws on top.
    int order = 0;

    // True for user-interface elements placed in screen pixels.
    virtual bool screenSpace() const { return false; }
    // The value drawables are sorted by at the same depth (interface elements add their
    // canvas's order in front of their own).
    virtual int drawOrder() const { return order; }
    // Draws itself; called only while active and enabled.
    virtual void draw(Painter& painter) = 0;
};

} // namespace engine::render
