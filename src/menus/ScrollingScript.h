#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

class TileMap;

// A backdrop sprite (a cloud, a drift of spores) that drifts sideways over the menu's map, the
// object tagged "Map" with a TileMap among its children, and comes back in on the far side once
// it has left it. Without a map (or a sprite of its own) it stays put.
class ScrollingScript : public engine::Component {
public:
    engine::Vec2 scrollFactor; // x: drift in world units per second, negative to the left; y unused
    TileMap* map = nullptr;    // found at the first frame
    float mapWidth = 0.0f;     // world units: TileWidth x Columns
    float mapHeight = 0.0f;    // world units: TileHeight x Rows
    engine::render::Sprite* sprite = nullptr; // the sprite on this object

    static void describe(engine::ClassBuilder<ScrollingScript>& c);
    void onStart() override;

private:
    engine::Sequence Drift();
    // One step of the drift by `dt` scaled seconds, wrapping at the map's edges.
    void step(float dt);
};

} // namespace hivebreak
