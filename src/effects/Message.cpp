#include "effects/Message.h"

#include "effects/RecycleScript.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(Message);

namespace {
constexpr float kLifetime = 0.6f;   // seconds on screen
constexpr float kRiseSpeed = 60.0f; // world units per second
} // namespace

void Message::describe(engine::ClassBuilder<Message>& c) { c.method("Reset", &Message::Reset); }

void Message::onEnable() { invoke("Reset", kLifetime); }

void Message::onFrame() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.y += kRiseSpeed * engine::Engine::instance().time().deltaTime();
    t.setPosition(p);
}

void Message::onLateFrame() {
    // The text is drawn in screen pixels: keep it centred on where it is in the world.
    auto* text = getComponent<engine::ui::Text>();
    const engine::render::Camera* camera = engine::render::Camera::main();
    if (!text || !camera) return;
    const engine::Vec3 screen = camera->worldToScreen(transform().position());
    text->rect.x = screen.x - text->rect.width * 0.5f;
    text->rect.y = screen.y - text->rect.height * 0.5f;
}

void Message::Reset() {
    if (auto* recycle = getComponent<RecycleScript>()) recycle->Clean();
    else platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
