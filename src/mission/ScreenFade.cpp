/*
 * Finds the object tagged as fade element anew on each call and reads or overwrites its colour in
 * place, so no pointer is kept between calls.
 */
#include "mission/ScreenFade.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "mission/Tags.h"

namespace hivebreak {

namespace {
engine::Rgba* fadeColor() {
    if (!engine::Engine::exists()) return nullptr;
    engine::SceneObject* fade = engine::Engine::instance().findWithTag(tags::FadeElement);
    if (!fade) return nullptr;
    // Checked first, so a sprite wins over a graphic on the same object.
    if (auto* sprite = fade->getComponent<engine::render::Sprite>()) return &sprite->color;
    if (auto* graphic = fade->getComponent<engine::ui::Graphic>()) return &graphic->color;
    return nullptr;
}
} // namespace

void ScreenFade::setBlack(float a) {
    if (engine::Rgba* c = fadeColor()) *c = engine::Rgba{0.0f, 0.0f, 0.0f, a};
}

float ScreenFade::alpha() {
    const engine::Rgba* c = fadeColor();
    return c ? c->a : 0.0f;
}

} // namespace hivebreak
