#include "weapons/ExplosionScript.h"

#include "access/Accessibility.h"
#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(ExplosionScript);

namespace {
constexpr float kFadePerStep = 0.01f;
} // namespace

void ExplosionScript::describe(engine::ClassBuilder<ExplosionScript>& c) {
    using X = ExplosionScript;
    c.field("damage", &X::damage).field("timeToLive", &X::timeToLive).field("scalingRatio", &X::scalingRatio);
    c.method("killIt", &X::killIt);
}

void ExplosionScript::onEnable() {
    spriteRenderer = getComponent<engine::render::Sprite>();
    invoke("killIt", timeToLive);
    alpha = 1.0f;
    transform().setLocalScale({1.0f, 1.0f, 0.0f});
    if (auto* area = getComponent<engine::physics::Collider>()) area->refresh();
}

void ExplosionScript::onFixedStep() {
    alpha -= kFadePerStep;
    if (spriteRenderer) spriteRenderer->color.a = alpha;
    engine::Vec3 s = transform().localScale();
    transform().setLocalScale({s.x + scalingRatio, s.y + scalingRatio, s.z + scalingRatio});
    // The blast's reach grows with it.
    if (auto* area = getComponent<engine::physics::Collider>(); area && scalingRatio != 0.0f) area->refresh();
}

// Flickers between white and black while it fades (channels above 1 draw as full white). Per
// drawn frame: with two physics steps to a frame a per-step flicker would always show black.
void ExplosionScript::onFrame() {
    if (!spriteRenderer || engine::Engine::instance().time().deltaTime() <= 0.0f) return;
    // Without full flashes the blast keeps its art, ringed in white.
    if (access::Accessibility::noFlashes()) {
        spriteRenderer->color = engine::Rgba(1.0f, 1.0f, 1.0f, alpha);
        spriteRenderer->outline = access::Accessibility::kFlashOutline;
        return;
    }
    spriteRenderer->outline = engine::Rgba::clear();
    spriteRenderer->color = spriteRenderer->color.r > 1.0f ? engine::Rgba(0.0f, 0.0f, 0.0f, alpha)
                                                           : engine::Rgba(255.0f, 255.0f, 255.0f, alpha);
}

// Every contact of a blast: chatter, for the log file only.
void ExplosionScript::touch(engine::SceneObject& other) {
    engine::Log::chatter(" is hitting " + other.name());
    if (other.compareTag(tags::Player)) return;
    if (other.compareTag(tags::Wall)) {
        // A blast goes on through the floor it was set off on: ending it there would let a
        // grenade at rest or a rocket at the feet of a bug hurt nothing.
        engine::Log::chatter("Is hitting wall");
    } else if (other.compareTag(tags::Enemy)) {
        if (auto* life = other.getComponent<EnemyLife>()) {
            engine::Log::chatter("is exploding in " + other.name());
            life->takeDamage(damage, 1);
        } else {
            engine::Log::chatter("the enemyLife component is null");
        }
        killIt();
    }
}

void ExplosionScript::killIt() {
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
