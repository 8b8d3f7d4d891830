/*
 * Moves a sprite sideways frame by frame and puts it back on the other side of the map once it has
 * passed an edge. onStart() finds the map and the sprite and starts the Drift() sequence only when
 * both exist, which is why step() uses the two pointers without testing them.
 */
#include "menus/ScrollingScript.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "mission/TileMap.h"

namespace hivebreak {

HB_COMPONENT(ScrollingScript);

void ScrollingScript::describe(engine::ClassBuilder<ScrollingScript>& c) {
    c.field("scrollFactor", &ScrollingScript::scrollFactor);
}

namespace {
// Tries the tagged object itself, then its direct children; a TileMap any deeper is not found and
// gives null.
TileMap* findMap() {
    engine::SceneObject* holder = engine::Engine::instance().findWithTag("Map");
    if (!holder) return nullptr;
    if (auto* own = holder->getComponent<TileMap>()) return own;
    for (const auto& child : holder->children())
        if (auto* map = child->getComponent<TileMap>()) return map;
    return nullptr;
}
} // namespace

void ScrollingScript::onStart() {
    map = findMap();
    if (map) {
        mapWidth = map->TileWidth * static_cast<float>(map->Columns);
        mapHeight = map->TileHeight * static_cast<float>(map->Rows);
    }
    sprite = getComponent<engine::render::Sprite>();
    if (map && sprite) startSequence(Drift());
}

engine::Sequence ScrollingScript::Drift() {
    for (;;) {
        step(engine::Engine::instance().time().deltaTime());
        co_await engine::nextFrame();
    }
}

void ScrollingScript::step(float dt) {
    // The drift is added in local space, while the edge tests and the jump use world positions.
    // The world position is read after the move, so it includes this frame's step.
    engine::Vec3 local = transform().localPosition();
    local.x += dt * scrollFactor.x;
    transform().setLocalPosition(local);
    const float mapX = map->transform().position().x;
    engine::Vec3 at = transform().position();
    if (scrollFactor.x < 0.0f && mapX >= sprite->bounds().xMax()) {
        transform().setPosition({mapWidth, at.y, at.z}); // gone off the left: in again on the right
    } else if (scrollFactor.x > 0.0f && at.x >= mapX + mapWidth) {
        transform().setPosition({-mapWidth, at.y, at.z}); // gone off the right: far out on the left
    }
}

} // namespace hivebreak
