/*
 * Picks a random sprite frame when the bolt is enabled, then lowers its opacity each frame until
 * it can be recycled.
 */
#include "presentation/RandomLightningScript.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(RandomLightningScript);

void RandomLightningScript::describe(engine::ClassBuilder<RandomLightningScript>& c) {
    c.field("lightningBolts", &RandomLightningScript::lightningBolts);
}

// Each strike of a pooled bolt picks its shape again, not only the first.
void RandomLightningScript::onEnable() {
    auto* sprite = getComponent<engine::render::Sprite>();
    if (!sprite || lightningBolts.empty()) return;
    const int pick = engine::Engine::instance().random().range(0, static_cast<int>(lightningBolts.size()));
    sprite->frame = lightningBolts[static_cast<std::size_t>(pick)];
}

void RandomLightningScript::onFrame() {
    auto* sprite = getComponent<engine::render::Sprite>();
    if (!sprite) return;
    // Scaled by frame time, so the length of a strike does not depend on the frame rate: at 60
    // frames a second each step takes 1/30.
    sprite->color.a -= kFadePerSecond * engine::Engine::instance().time().deltaTime();
    if (sprite->color.a <= kGone) {
        // Restored before recycling, since onEnable() picks a frame but leaves the opacity alone.
        sprite->color.a = 1.0f;
        platform::TemplatePool::instance().recycle(object());
    }
}

} // namespace hivebreak
