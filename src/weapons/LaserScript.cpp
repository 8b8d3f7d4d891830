/*
 * Fires a complete laser shot as soon as a pooled copy is enabled. onEnable reads the facing,
 * casts the damage rays and lays lightning segments over the same reach, both measured from the
 * character's position. The following onFrame hands the object back through killIt, while the
 * references found in onCreate are kept for later shots of the same copy.
 */
#include "weapons/LaserScript.h"

#include <cmath>

#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "weapons/ShotFacing.h"

namespace hivebreak {

HB_COMPONENT(LaserScript);

namespace {
constexpr int kSegments = 15;       // lightning segments pooled
constexpr int kSegmentLength = 12;  // units between two segments
} // namespace

void LaserScript::describe(engine::ClassBuilder<LaserScript>& c) {
    using L = LaserScript;
    c.field("timeToLive", &L::timeToLive).field("defaultMask", &L::defaultMask);
    c.field("maxImpactDistance", &L::maxImpactDistance).field("rayNumber", &L::rayNumber);
    c.field("rayNDistance", &L::rayNDistance).field("damage", &L::damage);
    c.field("lightningEffect", &L::lightningEffect);
    c.method("killIt", &L::killIt);
}

void LaserScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    platform::TemplatePool::instance().createPool(lightningEffect, kSegments);
    manager = ChallengeManager::find();
    player = e.findWithTag(tags::Player);
}

void LaserScript::onEnable() {
    invoke("killIt", timeToLive);
    direction = shotFacing();
    const engine::Vec3 p = player ? player->transform().position() : transform().position();
    transform().setPosition(p);

    // The far end lies ahead of the character, however far it stands from the arena's middle.
    const float reach = static_cast<float>(maxImpactDistance);
    impactDestination = {p.x - direction * reach, p.y, 0.0f};

    // Rays stack upward from the character at k * rayNumber * rayNDistance: three rays with a
    // factor of 5 start 0, 15 and 30 units up. An enemy crossed by two rays takes the damage
    // twice.
    for (int k = 0; k < rayNumber; ++k) {
        const engine::Vec2 from{p.x, p.y + static_cast<float>(k * rayNumber * rayNDistance)};
        for (const auto& hit : engine::physics::Physics2D::raycastAll(from, {-direction, 0.0f}, reach, defaultMask)) {
            engine::SceneObject& o = hit.collider->object();
            if (!o.compareTag(tags::Enemy)) continue;
            if (auto* life = o.getComponent<EnemyLife>()) life->takeDamage(damage, 0);
        }
    }

    // From the far end back toward the character.
    auto& pools = platform::TemplatePool::instance();
    // A reach of 300 gives 300 / 12 = 25 segments. The first sits at the far end and the last, i =
    // 24, stops 12 units short of the character.
    const int n = static_cast<int>((impactDestination - p).length()) / kSegmentLength;
    for (int i = 0; i < n; ++i) {
        const float x = impactDestination.x + direction * static_cast<float>(kSegmentLength * i);
        pools.take(lightningEffect, {x, p.y, 0.0f}, engine::Quaternion::identity());
    }
    faceShot(transform(), direction);
}

// A laser never stays beyond the frame after its shot.
void LaserScript::onFrame() { killIt(); }

void LaserScript::killIt() {
    // Drops the timer set in onEnable, which could otherwise fire on this copy once it is pooled
    // or reused.
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
