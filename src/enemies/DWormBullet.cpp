#include "enemies/DWormBullet.h"

#include <cmath>

#include "engine/Engine.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(DWormBullet);

void DWormBullet::describe(engine::ClassBuilder<DWormBullet>& c) { c.field("velocity", &DWormBullet::velocity); }

void DWormBullet::onEnable() { aim(); }

// A copy made active aims again at its first frame, once the pool has put it where it starts.
void DWormBullet::onStart() { aim(); }

void DWormBullet::aim() {
    if (engine::SceneObject* p = engine::Engine::instance().findWithTag(tags::Player))
        playerPosition = p->transform().position();
    const engine::Vec3 at = transform().position();
    const engine::Vec2 d{playerPosition.x - at.x, playerPosition.y - at.y};
    const float len = std::hypot(d.x, d.y);
    direction = len > 0.0f ? engine::Vec2{d.x / len, d.y / len} : engine::Vec2{};
    vel = {};
}

void DWormBullet::onFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    vel = {(vel.x + velocity) * direction.x * dt, (vel.y + velocity) * direction.y * dt};
    transform().translate(engine::Vec3(vel.x, vel.y, 0.0f));
}

} // namespace hivebreak
