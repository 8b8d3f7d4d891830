#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"

namespace hivebreak {

class ChallengeManager;

// A weapon capsule: bobs in place until the character touches it or its time runs out.
class WeaponPickup : public engine::Component {
public:
    float timeToLive = 8.0f; // seconds before an untouched capsule goes (not in the tutorial)
    engine::ComponentRef<ChallengeManager> manager;
    engine::AssetRef<engine::Template> weaponPrefab; // set by the spawner

    static void describe(engine::ClassBuilder<WeaponPickup>& c);
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(engine::physics::Collider& other) override;
    // Time is up: the capsule goes and the next drop may come.
    void destroyWeapon();

private:
    bool freeStanding() const { return object().parent() == nullptr; }
};

} // namespace hivebreak
