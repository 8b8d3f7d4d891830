/*
 * Scales damage by the beetle's state: an unprotected hit flashes and sounds, and the state then
 * decides how many points it costs.
 */
#include "enemies/KabutoLife.h"

#include "enemies/Kabuto.h"

namespace hivebreak {

HB_COMPONENT(KabutoLife);

namespace {
constexpr float kFlashSeconds = 0.1f;
} // namespace

void KabutoLife::describe(engine::ClassBuilder<KabutoLife>& c) {
    c.inherit<BossLife>();
    c.field("damageWhenIsAttacking", &KabutoLife::damageWhenIsAttacking);
}

void KabutoLife::onCreate() {
    kabuto = getComponent<Kabuto>();
    BossLife::onCreate();
}

void KabutoLife::takeDamage(float lifePointsLost, int direction) {
    // Leaves before the flash and the sound, so a protected hit draws no reaction here.
    if (isProtected) return;
    ChangeColorToAllElements(flashRoot());
    invoke("ResetColor", kFlashSeconds);
    // Without a Kabuto the hit counts as Walk and costs nothing. During a volley, a 10-point hit
    // at a share of 0.5 costs 5.
    switch (kabuto ? kabuto->currentState() : Kabuto::States::Walk) {
    case Kabuto::States::Attack: lifePoints -= damageWhenIsAttacking * lifePointsLost; break;
    case Kabuto::States::Stunned: lifePoints -= lifePointsLost; break;
    case Kabuto::States::Walk:
    case Kabuto::States::Ram: break;
    }
    if (lifePoints <= 0.0f) lastHitDirection = direction;
    playSound(damageSound);
}

} // namespace hivebreak
