/*
 * Runs a pooled orb from wake to return. Waking makes it opaque and sets a timer; until it leaves
 * play it climbs a little each frame. The timer starts a fade that ends in the pool, while
 * collecting skips the fade and goes there at once.
 */
#include "effects/OrbScript.h"

#include "effects/RecycleScript.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/render/Sprite.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(OrbScript);

namespace {
constexpr float kLifetime = 5.0f;
constexpr float kRise = 0.2f; // most height gained in one frame
// Below this the orb cannot be seen any more; it goes back to the pool instead of lingering.
constexpr float kGoneAlpha = 0.02f;
} // namespace

void OrbScript::describe(engine::ClassBuilder<OrbScript>& c) {
    c.field("lifeValue", &OrbScript::lifeValue).field("sound", &OrbScript::sound);
    c.method("Collect", &OrbScript::Collect).method("Kill", &OrbScript::Kill);
}

void OrbScript::onCreate() {
    render = getComponent<engine::render::Sprite>();
    recycle = getComponent<RecycleScript>();
}

void OrbScript::onEnable() {
    alpha = 1.0f;
    // Fade leaves the sprite almost transparent and resets just the `alpha` field, so a reused orb
    // would stay invisible without this.
    if (render) render->color.a = 1.0f;
    invoke("Kill", kLifetime);
}

void OrbScript::onFrame() {
    engine::Time& time = engine::Engine::instance().time();
    // The rise below is a step per frame, not scaled by frame time, so a paused orb would go on
    // climbing without this check.
    if (time.timeScale() == 0.0f) return;
    // The step swings between 0 and kRise over two seconds: at 0.5 s and again at 1.5 s it is 0.1.
    // It is never negative, so the orb climbs in waves and does not sink.
    const float rise = engine::math::lerp(0.0f, kRise, engine::math::pingPong(static_cast<float>(time.time()), 1.0f));
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y + rise, 0.0f});
}

void OrbScript::Kill() {
    if (object().activeInHierarchy()) startSequence(Fade());
}

engine::Sequence OrbScript::Fade() {
    engine::Time& time = engine::Engine::instance().time();
    while (alpha > kGoneAlpha) {
        // Takes off a share of what is left, so alpha nears 0 without reaching it; from 1 down to
        // kGoneAlpha takes about 4 s.
        alpha = engine::math::lerp(alpha, 0.0f, time.deltaTime());
        if (render) render->color.a = alpha;
        co_await engine::nextFrame();
    }
    alpha = 1.0f;
    backToPool();
}

void OrbScript::Collect() {
    if (sound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
    }
    alpha = 1.0f;
    backToPool();
}

void OrbScript::backToPool() {
    if (recycle) recycle->Clean();
    else platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
