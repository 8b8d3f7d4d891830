/*
 * Scales each hit by the phase that SporeBugScript reports, and drops it whole, with no flash or
 * sound, while the boss is protected.
 */
#include "enemies/SporeBugLife.h"

#include "enemies/SporeBugScript.h"

namespace hivebreak {

HB_COMPONENT(SporeBugLife);

namespace {
constexpr float kFlashSeconds = 0.1f;
} // namespace

void SporeBugLife::describe(engine::ClassBuilder<SporeBugLife>& c) {
    c.inherit<BossLife>();
    c.field("damageWhenIsTranslating", &SporeBugLife::damageWhenIsTranslating);
    c.field("damageWhenIsExposed", &SporeBugLife::damageWhenIsExposed);
}

void SporeBugLife::onCreate() {
    sporeBug = getComponent<SporeBugScript>();
    BossLife::onCreate();
}

void SporeBugLife::takeDamage(float lifePointsLost, int direction) {
    if (isProtected) return;
    ChangeColorToAllElements(flashRoot());
    invoke("ResetColor", kFlashSeconds);
    const bool open = sporeBug && sporeBug->currentState() == SporeBugScript::SporeStates::ExposedState;
    // With the defaults a hit of 4 costs 4 points in ExposedState and 1 in the other phases, or
    // when there is no sporeBug.
    lifePoints -= (open ? damageWhenIsExposed : damageWhenIsTranslating) * lifePointsLost;
    if (lifePoints <= 0.0f) lastHitDirection = direction;
    playSound(damageSound);
}

} // namespace hivebreak
