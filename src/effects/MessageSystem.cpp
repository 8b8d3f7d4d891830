/*
 * Shows short texts from a pool of copies: the pool is filled once at creation, and each request
 * takes a copy, scales it evenly, hangs it under this object and writes the string.
 */
#include "effects/MessageSystem.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(MessageSystem);

namespace {
// Enough for the usual burst of texts; the pool grows past it when needed.
constexpr int kPoolSize = 5;
} // namespace

void MessageSystem::describe(engine::ClassBuilder<MessageSystem>& c) { c.field("textObject", &MessageSystem::textObject); }

void MessageSystem::onCreate() { platform::TemplatePool::instance().createPool(textObject, kPoolSize); }

void MessageSystem::SetNewMessage(const std::string& message, engine::Vec3 position, engine::Quaternion rotation,
                                  float scale) {
    engine::SceneObject* copy = platform::TemplatePool::instance().take(textObject, position, rotation);
    // With no copy to be had, the message is dropped without a word to the caller.
    if (!copy) return;
    copy->transform().setLocalScale({scale, scale, scale});
    copy->setParent(&object(), true);
    // Written at every take, since a reused copy may still hold its last string.
    if (auto* text = copy->getComponent<engine::ui::Text>()) text->text = message;
}

} // namespace hivebreak
