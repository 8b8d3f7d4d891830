/*
 * Slows the player inside a trigger area by shrinking its horizontal velocity.
 */
#include "mission/Quicksand.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "mission/Tags.h"
#include "platform/CharacterMover2D.h"

namespace hivebreak {

HB_COMPONENT(Quicksand);

namespace {
constexpr float kDrag = 3.0f;
} // namespace

void Quicksand::describe(engine::ClassBuilder<Quicksand>& /*c*/) {}

void Quicksand::onTriggerStay(engine::physics::Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    // The cut compounds: 9 becomes 3, then 1, unless something sets velocity.x between calls;
    // vertical speed is untouched.
    if (auto* mover = other.object().getComponent<platform::CharacterMover2D>()) mover->velocity.x /= kDrag;
}

} // namespace hivebreak
