#include "effects/RecycleScript.h"

#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(RecycleScript);

void RecycleScript::describe(engine::ClassBuilder<RecycleScript>& c) {
    c.field("ttl", &RecycleScript::ttl).field("autoCall", &RecycleScript::autoCall).method("Clean", &RecycleScript::Clean);
}

// At every take, not only the first: a pooled effect taken again must end again.
void RecycleScript::onEnable() {
    if (autoCall) invoke("Clean", ttl);
}

void RecycleScript::Clean() { platform::TemplatePool::instance().recycle(object()); }

} // namespace hivebreak
