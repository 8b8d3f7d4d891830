/*
 * Gives a star a random frame and period at start, then sets its opacity from the game clock on a
 * repeating call.
 */
#include "presentation/TwinkleStar.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

HB_COMPONENT(TwinkleStar);

void TwinkleStar::describe(engine::ClassBuilder<TwinkleStar>& c) {
    c.field("twinkle", &TwinkleStar::twinkle).field("starList", &TwinkleStar::starList).method("Twinkle", &TwinkleStar::Twinkle);
}

void TwinkleStar::onStart() {
    engine::Random& random = engine::Engine::instance().random();
    // Overwrites the configured maximum with this star's own period.
    twinkle = random.range(0.0f, twinkle);
    auto* sprite = getComponent<engine::render::Sprite>();
    if (sprite && !starList.empty())
        sprite->frame = starList[static_cast<std::size_t>(random.range(0, static_cast<int>(starList.size())))];
    // The call goes by name, so the string must match the one registered in describe().
    if (twinkle > 0.0f) invokeRepeating("Twinkle", twinkle, twinkle);
}

void TwinkleStar::Twinkle() {
    auto* sprite = getComponent<engine::render::Sprite>();
    if (!sprite) return;
    // Opacity rises for one second and falls for the next: a clock of 1.3 gives 0.7.
    sprite->color.a = engine::math::pingPong(static_cast<float>(engine::Engine::instance().time().time()), 1.0f);
}

} // namespace hivebreak
