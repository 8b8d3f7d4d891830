/*
 * Plays one explosion per enable: alpha and scale are reset because pooled copies are reused, the
 * sound starts and killIt is scheduled. Each physics step then fades, recolours and enlarges the
 * sprite until killIt recycles the object.
 */
#include "enemies/EnemyExplosionScript.h"

#include "access/Accessibility.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(EnemyExplosionScript);

void EnemyExplosionScript::describe(engine::ClassBuilder<EnemyExplosionScript>& c) {
    c.field("timeToLive", &EnemyExplosionScript::timeToLive).field("scalingRatio", &EnemyExplosionScript::scalingRatio);
    c.field("explosionSound", &EnemyExplosionScript::explosionSound);
    c.method("killIt", &EnemyExplosionScript::killIt);
}

void EnemyExplosionScript::onEnable() {
    spriteRenderer = getComponent<engine::render::Sprite>();
    invoke("killIt", timeToLive);
    alpha = 1.0f;
    transform().setLocalScale({1.0f, 1.0f, 0.0f});
    if (explosionSound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(explosionSound);
    }
}

void EnemyExplosionScript::onFixedStep() {
    // After 25 steps alpha is down to 0.75, and with the default scalingRatio the x and y scales
    // are up to 1.5.
    alpha -= 0.01f;
    if (engine::render::Sprite* sprite = spriteRenderer.get()) {
        // Without full flashes the blast keeps its art, ringed in white.
        const bool calm = access::Accessibility::noFlashes();
        // Written every step, so a changed setting shows at once and a reused copy loses an old
        // ring.
        sprite->outline = calm ? access::Accessibility::kFlashOutline : engine::Rgba::clear();
        // Over-bright white clamps to full white when drawn; the swap makes it flicker each step.
        if (calm) sprite->color = engine::Rgba(1.0f, 1.0f, 1.0f, alpha);
        else sprite->color = sprite->color.r > 1.0f ? engine::Rgba(0.0f, 0.0f, 0.0f, alpha)
                                               : engine::Rgba(255.0f, 255.0f, 255.0f, alpha);
    }
    const engine::Vec3 s = transform().localScale();
    transform().setLocalScale({s.x + scalingRatio, s.y + scalingRatio, s.z + scalingRatio});
}

void EnemyExplosionScript::killIt() {
    // Drops a killIt still pending, which could otherwise cut short the copy's next use.
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
