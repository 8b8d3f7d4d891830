/*
 * Loads its scene the first time it is enabled; later enables do nothing, as left_ stays set.
 */
#include "flow/CreditsHolder.h"

namespace hivebreak {

HB_COMPONENT(CreditsHolder);

void CreditsHolder::describe(engine::ClassBuilder<CreditsHolder>& c) { c.field("scene", &CreditsHolder::scene); }

void CreditsHolder::onEnable() {
    if (left_) return;
    left_ = true;
    Scenes::load(static_cast<int>(scene));
}

} // namespace hivebreak
