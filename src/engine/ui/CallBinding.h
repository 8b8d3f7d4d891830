#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/ObjectRef.h"
#include "engine/Value.h"

namespace engine::ui {

// One call that a control makes when something happens to it: a method by name on a
// component of the target object, with a fixed argument, or with the event's own value
// (a toggle's new state, a slider's new value) when no argument is given.
struct CallBinding {
    ObjectRef target;
    std::string method;
    std::optional<Value> argument;

    // Calls the method on the first component of the target that has it; logs an error when
    // the target is gone or nothing on it has the method.
    void invoke(const Value& eventValue = {}) const;
};

// Calls every binding in order.
void invokeAll(const std::vector<CallBinding>& bindings, const Value& eventValue = {});

} // namespace engine::ui

template <> struct engine::FieldTraits<engine::Value> {
    static constexpr const char* kind = "value";
    // true/false, a whole number, a number with a fraction, or a string.
    static bool read(const Json& j, Value& out, LoadContext& ctx);
};

template <> struct engine::RecordTraits<engine::ui::CallBinding> {
    static void describe(RecordBuilder<ui::CallBinding>& r);
};
