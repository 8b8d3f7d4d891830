/*
 * Registers the component and binds its settings, ttl and autoCall, and its Clean method by name.
 */
#include "weapons/RecycleScript.h"

namespace hivebreak {

HB_COMPONENT(RecycleScript);

void RecycleScript::describe(engine::ClassBuilder<RecycleScript>& c) {
    c.field("ttl", &RecycleScript::ttl).field("autoCall", &RecycleScript::autoCall).method("Clean", &RecycleScript::Clean);
}
void RecycleScript::Clean() {}

} // namespace hivebreak
