#include "mission/Tutorial.h"

namespace hivebreak {

HB_COMPONENT(Tutorial);

void Tutorial::describe(engine::ClassBuilder<Tutorial>& c) {
    using T = Tutorial;
    c.field("moveMessage", &T::moveMessage).field("jumpMessage", &T::jumpMessage).field("capsuleMessage", &T::capsuleMessage);
    c.field("shootMessage", &T::shootMessage).field("shieldMessage", &T::shieldMessage).field("finishedMessage", &T::finishedMessage);
}
void Tutorial::setMessage(const std::string&, TutorialState tutState, float) { currentState = tutState; }

} // namespace hivebreak
