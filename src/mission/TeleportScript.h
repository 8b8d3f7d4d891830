#pragma once
#include <vector>

#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"

namespace engine::anim {
class Animator;
}

namespace hivebreak {

class ChallengeManager;

// A teleporter: an enemy that walks in comes out at one of the destinations. The character
// passes through untouched. In a PortalTouch mission each enemy sent counts towards failure.
class TeleportScript : public engine::Component {
public:
    // The places an enemy can be sent to; the level gives at least one.
    std::vector<engine::ObjectRef> destination;
    // Arrival effect at a destination; may be empty.
    engine::AssetRef<engine::Template> teleport;
    // The mission manager (on the object tagged "Map"); found at creation.
    engine::ComponentRef<ChallengeManager> manager;
    // The teleporter's own animation; found at creation.
    engine::ComponentRef<engine::anim::Animator> _animator;
    // PortalTouch: the last enemy counted, sent on again when it leaves.
    engine::ObjectRef triggered;
    // Played whenever an enemy is sent; may be empty.
    AudioManager::Clip teleportSound;

    static void describe(engine::ClassBuilder<TeleportScript>& c);
    void onCreate() override;
    void onTriggerEnter(engine::physics::Collider& other) override;
    void onTriggerExit(engine::physics::Collider& other) override;
    // Back to the waiting glow (the end of the flare calls it).
    void glow();

private:
    // A destination's position drawn at random; false with no destination.
    bool pickDestination(engine::Vec3& out) const;
    void showArrival();
    void flare();
};

} // namespace hivebreak
