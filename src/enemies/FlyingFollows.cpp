/*
 * Chooses each frame between chasing and drifting by casting a sight line to the player. A clear
 * view refreshes `direction`, which the drift reuses once the view is lost. Both paths ease
 * through flyToward and end with bounce, so a contact can flip the heading for the next frame.
 */
#include "enemies/FlyingFollows.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(FlyingFollows);

void FlyingFollows::describe(engine::ClassBuilder<FlyingFollows>& c) { c.inherit<FlyerScript>(); }

void FlyingFollows::onCreate() {
    FlyerScript::onCreate();
    player = engine::Engine::instance().findWithTag(tags::Player);
}

void FlyingFollows::onFrame() {
    if (engine::SceneObject* target = player.get()) {
        const engine::Vec3 at = transform().position();
        const engine::Vec3 p = target->transform().position();
        hits_ = {};
        const int count = engine::physics::Physics2D::linecast(at.xy(), p.xy(), hits_);
        if (count == 0) {
            bounce();
            return;
        }
        // Only its own body on the line leaves nothing to see by: that counts as blocked.
        engine::physics::Collider* seen = count > 1 ? hits_[1].collider : nullptr;
        if (seen) {
            // Every frame: the file only.
            engine::Log::chatter("the collider name is " + seen->object().name());
            if (seen->object().compareTag(tags::Player)) {
                // +1 means left or down, hence the negated target: a player up and to the right
                // gives (-1, -1) and a target of (60, 60).
                direction.x = at.x >= p.x ? 1.0f : -1.0f;
                faceHeading();
                direction.y = at.y >= p.y ? 1.0f : -1.0f;
                flyToward(-direction * runSpeed);
                bounce();
                return;
            }
        }
    }
    // A heading of (1, -1) at 60 gives a target of (-12, 12), left and climbing.
    flyToward(direction * runSpeed * -kDriftShare);
    bounce();
}

} // namespace hivebreak
