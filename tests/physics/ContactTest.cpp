/*
 * Checks which contact hooks reach which objects, how often and in what order. Each test spawns
 * objects from templates, moves them by hand or by velocity, steps the world and reads the
 * ContactRecorder on them. Hooks arrive during a step, so a move shows up only after the next one.
 * Objects are named after their template with "(Clone)" added, which is what the logs are compared
 * with.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"
#include "platform/CharacterMover2D.h"

using hbtest::ContactRecorder;

class PhysicsContacts : public hbtest::PhysicsFixture {};

// Kinematic against kinematic (character and enemy) and kinematic against a static trigger
// (character and orb): Box2D alone reports neither.
TEST_F(PhysicsContacts, KinematicPairsReportEnterAndExitOnceEach) {
    for (const char* other : {"Bug", "Orb"}) {
        auto& hero = spawn("Hero", 0, 0);
        auto& thing = spawn(other, 40, 0);
        std::string name = std::string(other) + "(Clone)";
        // 40 steps of 2 take the hero from 0 to 80, well past the other object at 40, so the
        // contact both begins and ends.
        for (int i = 0; i < 40; ++i) { // walk through it and out the other side
            hero.transform().translate({2, 0, 0});
            step();
        }
        EXPECT_EQ(recorder(hero).log, (std::vector<std::string>{"enter " + name, "exit " + name})) << other;
        EXPECT_EQ(recorder(thing).log, (std::vector<std::string>{"enter Hero(Clone)", "exit Hero(Clone)"})) << other;
        EXPECT_GT(recorder(hero).stays, 3) << other;
        // Both sides of a pair must hear of it equally often, whichever of them moves.
        EXPECT_EQ(recorder(hero).stays, recorder(thing).stays) << other;
        // Both are switched off so that the next pass, in the same place, meets only its own pair.
        hero.setActive(false);
        thing.setActive(false);
    }
}

TEST_F(PhysicsContacts, AShotThroughAKinematicEnemyTriggerEntersAndLeavesOnce) {
    auto& bug = spawn("Bug", 40, 0);
    auto& shot = spawn("Shot", 0, 0);
    shot.getComponent<engine::physics::Rigidbody2D>()->setVelocity({240, 0}); // 4 px per step
    // 30 steps of 4 carry the shot to 120, clear of the bug at 40.
    steps(30);
    EXPECT_EQ(recorder(bug).log, (std::vector<std::string>{"enter Shot(Clone)", "exit Shot(Clone)"}));
    EXPECT_GT(recorder(bug).stays, 0);
}

TEST_F(PhysicsContacts, TheMoverRaisesTriggerEventsWithTheOtherCollider) {
    auto& hero = spawn("Hero", 0, 0);
    spawn("Bug", 0, 0);
    auto* mover = hero.getComponent<platform::CharacterMover2D>();
    std::vector<std::string> seen;
    auto a = mover->triggerEnterEvent.subscribe([&](engine::physics::Collider& c) { seen.push_back("enter " + c.object().name()); });
    auto b = mover->triggerExitEvent.subscribe([&](engine::physics::Collider& c) { seen.push_back("exit " + c.object().name()); });
    // The two overlap from the start, so this step raises the enter. The move by 50 takes the hero
    // clear, and the step after it raises the exit.
    step();
    mover->move({50, 0, 0});
    step();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Bug(Clone)", "exit Bug(Clone)"}));
}

TEST_F(PhysicsContacts, LayersThatIgnoreEachOtherNeverTouch) {
    auto& hero = spawn("Hero", 0, 0);
    auto& ball = spawn("Ball", 0, 0); // PlayerAmmo: ignores Player
    // Without gravity the ball stays on top of the hero. If it fell away, an empty log would say
    // nothing about the layers.
    ball.getComponent<engine::physics::Rigidbody2D>()->setGravityScale(0);
    auto& bug1 = spawn("Bug", 50, 0);
    spawn("Bug", 50, 0); // Enemy ignores Enemy
    steps(3);
    EXPECT_TRUE(recorder(hero).log.empty());
    EXPECT_TRUE(recorder(ball).log.empty());
    EXPECT_TRUE(recorder(bug1).log.empty());
}

TEST_F(PhysicsContacts, AFastShotCrossingAThinTriggerInOneStepReportsBoth) {
    auto& orb = spawn("Orb", 60, 0);
    auto& shot = spawn("Shot", 0, 0);
    shot.getComponent<engine::physics::Rigidbody2D>()->setVelocity({1800, 0}); // 30 px per step
    // Three steps of 30 take the shot from 0 to 90, past the orb at 60, and both the enter and the
    // exit must arrive within them.
    steps(3);
    EXPECT_GT(shot.transform().position().x, 70.0f);
    EXPECT_EQ(recorder(orb).log, (std::vector<std::string>{"enter Shot(Clone)", "exit Shot(Clone)"}));
    EXPECT_EQ(recorder(shot).log, (std::vector<std::string>{"enter Orb(Clone)", "exit Orb(Clone)"}));
}

TEST_F(PhysicsContacts, SwitchingOffOrRemovingDuringAHookIsSafe) {
    auto& hero = spawn("Hero", 0, 0);
    auto& a = spawn("Orb", 0, 0);
    auto& b = spawn("Orb", 2, 0);
    recorder(a).switchOffOnEnter = true;
    recorder(b).removeOnEnter = true;
    steps(3);
    EXPECT_FALSE(a.activeSelf());
    // One orb is removed and the other only switched off, yet the lookup gives null, so find()
    // passes over switched-off objects.
    EXPECT_EQ(engine().find("Orb(Clone)"), nullptr);
    // The hero saw both arrive and, once they were gone from the world, the switched-off one leave.
    auto& log = recorder(hero).log;
    // Two enters but a single exit: the removed orb leaves without one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter Orb(Clone)"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit Orb(Clone)"), 1);
    steps(3);
    EXPECT_EQ(recorder(a).exits, 0); // a switched-off object hears nothing
}

TEST_F(PhysicsContacts, ContactsReachSwitchedOffComponentsButNotSwitchedOffObjects) {
    auto& hero = spawn("Hero", 0, 0);
    // Only the component is off here, and it still gets the enter. The test above shows that
    // switching off the whole object does silence it.
    recorder(hero).setEnabled(false);
    spawn("Orb", 0, 0);
    step();
    EXPECT_EQ(recorder(hero).enters, 1);
}

TEST_F(PhysicsContacts, SolidKinematicBodiesReportACollisionWithANormal) {
    auto& a = spawn("Bug", 0, 0);
    auto& b = spawn("Hero", 30, 0);
    a.getComponent<engine::physics::BoxCollider2D>()->isTrigger = false;
    // isTrigger is a plain field, so refresh() has to carry the change into the physics world.
    a.getComponent<engine::physics::BoxCollider2D>()->refresh();
    b.getComponent<engine::physics::BoxCollider2D>()->isTrigger = false;
    b.getComponent<engine::physics::BoxCollider2D>()->refresh();
    // A step while the two are still apart, so that the move to 13 begins a new contact.
    step();
    b.transform().setPosition({13, 0, 0});
    step();
    ASSERT_EQ(recorder(a).collisions.size(), 1u);
    ASSERT_EQ(recorder(b).collisions.size(), 1u);
    // The normal points from the other body towards the one that is told: the bug at 0 gets -1
    // from the hero on its right, and the hero gets +1.
    EXPECT_NEAR(recorder(a).collisions[0].normal.x, -1.0f, 1e-3f); // pushed from the right
    EXPECT_NEAR(recorder(b).collisions[0].normal.x, 1.0f, 1e-3f);
    EXPECT_EQ(recorder(b).collisions[0].collider, a.getComponent<engine::physics::BoxCollider2D>());
    steps(3);
    EXPECT_EQ(recorder(a).collisions.size(), 1u); // enter only once
}
