/*
 * Alternates a walking and an attacking sequence; each runs until `stateTime` reaches
 * `stateInterval`, clears it and starts the other. The attack phase only stands and plays its
 * animation, while the spores come from SporeLaunch, which is called by name. Turns at edges and
 * walls arrive separately, through noFloorAhead and onLateFrame.
 */
#include "enemies/LittleSporeBug.h"

#include "enemies/BeeGrenadeScript.h"
#include "engine/Engine.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(LittleSporeBug);

namespace {
// Spores made ahead for the bugs of a mission (they share one pool and it grows if needed).
constexpr int kSporePoolSize = 5;
} // namespace

void LittleSporeBug::describe(engine::ClassBuilder<LittleSporeBug>& c) {
    using B = LittleSporeBug;
    c.inherit<FloorProbeWalker>();
    c.field("damping", &B::damping).field("stateInterval", &B::stateInterval);
    c.field("littleSpore", &B::littleSpore).field("launchSound", &B::launchSound);
    c.method("SporeLaunch", &B::SporeLaunch);
}

void LittleSporeBug::onCreate() {
    FloorProbeWalker::onCreate();
    anim = getComponent<engine::anim::Animator>();
    platform::TemplatePool::instance().createPool(littleSpore, kSporePoolSize);
}

void LittleSporeBug::onEnable() {
    FloorProbeWalker::onEnable();
    machine.setState(*this, States::Walking, WalkingState());
}

// Stops the phase but leaves `stateTime` alone, and onEnable starts with a walk: disabled 1.5 s
// into a 2 s attack, the bug walks only 0.5 s when it returns.
void LittleSporeBug::onDisable() { stopAllSequences(); }

void LittleSporeBug::onLateFrame() { wallTurn(); }

engine::Sequence LittleSporeBug::WalkingState() {
    while (stateTime < stateInterval) {
        stateTime += deltaTime();
        playAnimation("SporeBugLauncher");
        patrolMove(deltaTime() * damping);
        co_await engine::nextFrame();
    }
    // Zeroed before the switch, since the other sequence tests the same timer and would end at
    // once on a full one.
    stateTime = 0.0f;
    machine.setState(*this, States::Attacking, AttackingState());
}

engine::Sequence LittleSporeBug::AttackingState() {
    while (stateTime < stateInterval) {
        stateTime += deltaTime();
        playAnimation("SporeBugLauncherAttack");
        // It stands to spit; only a floor giving way under it lets it drop.
        if (platform::CharacterMover2D* mover = controller.get()) moveBy(0.0f, mover->velocity.y + gravity * deltaTime());
        co_await engine::waitSeconds(deltaTime());
    }
    stateTime = 0.0f;
    machine.setState(*this, States::Walking, WalkingState());
}

void LittleSporeBug::noFloorAhead() {
    // While the bug stands to spit it keeps its facing, because SporeLaunch takes the push from
    // `direction`.
    if (machine.state() != States::Walking) return;
    face(-direction);
    // Dropping the old speed keeps the eased walk from carrying the bug on over the edge.
    controller->velocity.x = 0.0f;
}

void LittleSporeBug::SporeLaunch() {
    engine::SceneObject* spore =
        platform::TemplatePool::instance().take(littleSpore, transform().position(), transform().rotation());
    if (!spore) return;
    if (auto* bomb = spore->getComponent<BeeGrenadeScript>()) bomb->addImpulseinX(-direction);
    if (launchSound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(launchSound);
    }
}

void LittleSporeBug::playAnimation(const std::string& state) {
    if (anim) anim->play(state);
}

} // namespace hivebreak
