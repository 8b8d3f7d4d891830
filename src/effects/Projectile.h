#pragma once
#include "engine/Component.h"

namespace hivebreak {

// What every shot and blast shares (bullets, grenades, rockets, explosions, and the enemies'
// shots to come): both kinds of contact reach one touch(), and only while the shot is out,
// since a copy back in its pool still hears contacts; killIt() ends it.
class Projectile : public engine::Component {
public:
    // Ends the shot: its last effects (impact, blast, sound), then back to its pool.
    virtual void killIt() = 0;

    void onTriggerEnter(engine::physics::Collider& other) final;
    void onCollisionEnter(const engine::physics::Collision& collision) final;

protected:
    // A contact of the shot while it is out, with the object it touched.
    virtual void touch(engine::SceneObject& other) = 0;
};

} // namespace hivebreak
