#include "engine/ui/CallBinding.h"

#include "engine/Log.h"

namespace engine::ui {

void CallBinding::invoke(const Value& eventValue) const {
    SceneObject* o = target.get();
    if (!o) {
        Log::error("a control's binding to '" + method + "' has lost its target");
        return;
    }
    for (const auto& c : o->components()) {
        if (!c->hasMethod(method)) continue;
        c->callMethod(method, argument ? *argument : eventValue);
        return;
    }
    Log::error("no component on '" + o->name() + "' has a method '" + method + "'");
}

void invokeAll(const std::vector<CallBinding>& bindings, const Value& eventValue) {
    // A call may change the list (a panel rebinding its buttons): walk a copy.
    auto copy = bindings;
    for (const CallBinding& b : copy) b.invoke(eventValue);
}

} // namespace engine::ui

void engine::RecordTraits<engine::ui::CallBinding>::describe(RecordBuilder<ui::CallBinding>& r) {
    r.field("target", &ui::CallBinding::target).field("method", &ui::CallBinding::method).field("argument", &ui::CallBinding::argument);
}
