/*
 * Counts and logs the contact hooks an object receives, so that tests can compare their number and
 * order, and on request takes the object out of play from inside an enter hook.
 */
#include "physics/ContactRecorder.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace hbtest {

void ContactRecorder::onTriggerEnter(engine::physics::Collider& other) {
    ++enters;
    log.push_back("enter " + other.object().name());
    // Done after the entry is written, so the enter is on record even when the object goes.
    if (switchOffOnEnter) object().setActive(false);
    if (removeOnEnter) object().remove();
}

// Counted but not logged, which keeps the log to enters, exits and collisions.
void ContactRecorder::onTriggerStay(engine::physics::Collider& /*other*/) { ++stays; }

void ContactRecorder::onTriggerExit(engine::physics::Collider& other) {
    ++exits;
    log.push_back("exit " + other.object().name());
}

void ContactRecorder::onCollisionEnter(const engine::physics::Collision& c) {
    collisions.push_back(c);
    log.push_back("collision " + c.collider->object().name());
}

void ContactRecorder::describe(engine::ClassBuilder<ContactRecorder>& c) {
    c.field("switchOffOnEnter", &ContactRecorder::switchOffOnEnter).field("removeOnEnter", &ContactRecorder::removeOnEnter);
}

HB_COMPONENT(ContactRecorder);

} // namespace hbtest
