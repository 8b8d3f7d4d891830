/*
 * Reads scalar values from JSON and carries out a control's bound calls by method name. A lost
 * target or an unknown method is logged and skipped, so the remaining bindings in a list still
 * run.
 */
#include "engine/ui/CallBinding.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

bool FieldTraits<Value>::read(const Json& j, Value& out, LoadContext& ctx) {
    // Whole numbers are tested before fractions, so 2 is stored as an int and 2.0 as a float.
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer() || j.is_number_unsigned()) out = j.get<int>();
    else if (j.is_number_float()) out = j.get<float>();
    else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_null()) out = std::monostate{};
    else {
        ctx.fail("expected a bool, a number or a string, found " + describeJsonType(j));
        return false;
    }
    return true;
}

} // namespace engine

namespace engine::ui {

void CallBinding::invoke(const Value& eventValue) const {
    SceneObject* o = target.get();
    if (!o) {
        Log::error("a control's binding to '" + method + "' has lost its target");
        return;
    }
    for (const auto& c : o->components()) {
        if (!c->hasMethod(method)) continue;
        // A fixed argument wins over the event's value: a binding with argument 3 passes 3
        // whatever the slider shows. Returning afterwards keeps later components with the same
        // method from being called too.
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
