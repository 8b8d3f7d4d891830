#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/physics/Collision.h"

namespace hbtest {

// Writes down every contact hook it receives, in order ("enter Orb", "exit Orb", ...).
class ContactRecorder : public engine::Component {
public:
    // Switches its own object off (or removes it) at its first trigger enter.
    bool switchOffOnEnter = false;
    bool removeOnEnter = false;

    std::vector<std::string> log;
    std::vector<engine::physics::Collision> collisions;
    int enters = 0, stays = 0, exits = 0;

    void onTriggerEnter(engine::physics::Collider& other) override;
    void onTriggerStay(engine::physics::Collider& other) override;
    void onTriggerExit(engine::physics::Collider& other) override;
    void onCollisionEnter(const engine::physics::Collision& c) override;

    static void describe(engine::ClassBuilder<ContactRecorder>& c);
};

} // namespace hbtest
