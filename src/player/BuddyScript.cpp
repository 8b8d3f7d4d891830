/*
 * Overrides the base's creation and frame hooks without calling them, taking partners once and
 * requesting the run animation each frame.
 */
#include "player/BuddyScript.h"

#include "engine/anim/Animator.h"

namespace hivebreak {

HB_COMPONENT(BuddyScript);

void BuddyScript::describe(engine::ClassBuilder<BuddyScript>& c) { c.inherit<PlayerScript>(); }

void BuddyScript::onCreate() { takePartners(); }

void BuddyScript::onFrame() {
    if (_animator) _animator->play(CharacterName + "_Run");
}

} // namespace hivebreak
