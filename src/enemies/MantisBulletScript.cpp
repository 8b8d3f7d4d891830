#include "enemies/MantisBulletScript.h"

#include "engine/Transform.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(MantisBulletScript);

void MantisBulletScript::describe(engine::ClassBuilder<MantisBulletScript>& c) {
    c.field("velocity", &MantisBulletScript::velocity).field("ttl", &MantisBulletScript::ttl);
    c.method("destroyBullet", &MantisBulletScript::destroyBullet);
}

void MantisBulletScript::onEnable() { invoke("destroyBullet", ttl); }

// A step per frame, not per second: the ring keeps its shape whatever the frame time.
void MantisBulletScript::onFrame() {
    transform().translate(engine::Vec3(velocity.x, velocity.y, 0.0f));
}

void MantisBulletScript::destroyBullet() {
    cancelInvoke("destroyBullet");
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
