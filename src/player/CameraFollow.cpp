#include "player/CameraFollow.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/Tags.h"
#include "mission/TileMap.h"

namespace hivebreak {

HB_COMPONENT(CameraFollow);

namespace {
// How fast the camera glides back to the centre, per second.
constexpr float kReturnRate = 10.0f;
} // namespace

void CameraFollow::describe(engine::ClassBuilder<CameraFollow>& c) { c.field("offsets", &CameraFollow::offsets); }

bool CameraFollow::centre() {
    if (!map)
        if (auto* root = engine::Engine::instance().findWithTag(tags::Map))
            if (auto* tiles = root->find("Tilemap")) map = tiles->getComponent<TileMap>();
    if (!map) return false;
    x = map->TileWidth * static_cast<float>(map->Columns) * 0.5f;
    y = map->TileHeight * static_cast<float>(map->Rows) * 0.5f;
    z = -10.0f;
    transform().setPosition(engine::Vec3(x, y, z) + offsets);
    defaultPosition = transform().position();
    return true;
}

void CameraFollow::onCreate() { centre(); }

// The map reads its size at its own creation, which may come after the camera's.
void CameraFollow::onStart() { centre(); }

void CameraFollow::onFrame() {
    engine::Engine& e = engine::Engine::instance();
    if (e.scenes().isLoading()) return;
    const engine::Vec3 target = engine::Vec3(x, y, z) + offsets;
    transform().setPosition(engine::math::lerp(transform().position(), target, kReturnRate * e.time().deltaTime()));
    defaultPosition = transform().position();
}

} // namespace hivebreak
