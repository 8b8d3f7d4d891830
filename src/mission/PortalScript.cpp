#include "mission/PortalScript.h"

#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(PortalScript);

namespace {
constexpr float kGrowthSeconds = 3.0f;
constexpr float kGrowthFactor = 1.2f;
constexpr float kGrowthLife = 2.0f;
} // namespace

void PortalScript::describe(engine::ClassBuilder<PortalScript>& c) { c.method("growth", &PortalScript::growth); }

void PortalScript::onCreate() {
    manager = ChallengeManager::find();
    life_ = getComponent<EnemyLife>();
}

void PortalScript::onEnable() {
    growthCounter = 0;
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    resizeArea();
    invokeRepeating("growth", kGrowthSeconds, kGrowthSeconds);
}

void PortalScript::growth() {
    growthCounter += 1;
    transform().setLocalScale(transform().localScale() * kGrowthFactor);
    resizeArea();
    if (life_) life_->lifePoints += kGrowthLife;
}

void PortalScript::onFrame() {
    // Shot down: the chain goes on from another point. The life component sends this portal
    // back to its pool in the same frame, after this check.
    if (life_ && manager && life_->lifePoints <= 0.0f) manager->activatePortal();
}

void PortalScript::resizeArea() {
    // Shapes take the scale when they are built; a bigger portal is a bigger target.
    for (auto* area : object().getComponents<engine::physics::Collider>())
        if (area->isInWorld()) area->refresh();
}

} // namespace hivebreak
