#include <gtest/gtest.h>

#include "BossMission.h"

#include <cmath>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "enemies/BlastRadiusAttack.h"
#include "enemies/BossLife.h"
#include "enemies/MantisBulletScript.h"
#include "enemies/MantisScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Slider.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/CharacterMover2D.h"
#include "platform/TemplatePool.h"

namespace {

using hivebreak::MantisScript;
using States = MantisScript::States;

// The mantis on the real template in its real arena (Desert 16), with the mission playing and a
// stand-in for the character; its portals stay shut, so the mantis is the only enemy.
class MantisTest : public hbtest::GameFixture {
protected:
    static constexpr float kFloorTop = 24.0f;  // the arena's floor

    MantisTest() {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        engine::SceneObject* level = spawn("Prefabs/Levels/Desert/15");
        manager = level->getComponent<hivebreak::ChallengeManager>();
        manager->isGamePlaying = true;
        player = &engine().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({100, kFloorTop + 12, 0});
        tick();
    }

    // A mantis as its portal releases it, standing on the floor at `x`.
    MantisScript& release(float x = 300.0f) {
        mantisTemplate = prefab("Prefabs/Enemies/Mantis");
        platform::TemplatePool::instance().createPool(mantisTemplate.get(), 1);
        engine::SceneObject* m = platform::TemplatePool::instance().take(mantisTemplate.get(), {x, kFloorTop + 28, 0}, {});
        manager->activeEnemies += 1;
        return *m->getComponent<MantisScript>();
    }

    // One frame of the mantis as the tests read it.
    struct Frame {
        States state;
        bool isProtected;
        bool sparking;
        int jumps;
        int sparks; // spark copies out
    };
    std::vector<Frame> run(MantisScript& m, float s) {
        std::vector<Frame> out;
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) {
            tick();
            int sparks = 0;
            engine().forEachObject([&](engine::SceneObject& o) {
                sparks += o.name().rfind("MantisSpark", 0) == 0 ? 1 : 0;
                return true;
            });
            out.push_back({m.state(), m.life->isProtected, m.isInvoking("CreateSparks"), m.currentJumpCount, sparks});
        }
        return out;
    }
    // The states in the order they came, each once per stay.
    static std::vector<States> phases(const std::vector<Frame>& frames) {
        std::vector<States> out;
        for (const Frame& f : frames)
            if (out.empty() || out.back() != f.state) out.push_back(f.state);
        return out;
    }

    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* player = nullptr;
    std::shared_ptr<engine::Template> mantisTemplate;
};

TEST_F(MantisTest, ShootsThenPausesThenLeapsThreeTimesThenShootsAgain) {
    MantisScript& m = release();
    const std::vector<Frame> frames = run(m, 22.0f);
    const std::vector<States> got = phases(frames);
    const std::vector<States> round = {States::Shooting, States::Pause, States::Crouch, States::Leap, States::Crouch,
                                       States::Leap, States::Crouch, States::Leap};
    std::vector<States> want = {States::Intro};
    want.insert(want.end(), round.begin(), round.end());
    want.insert(want.end(), round.begin(), round.end());
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<States>(got.begin(), got.begin() + static_cast<long>(want.size())), want);

    // The intro animation's cue comes 1.2 s in and the rings 2 s after it; a shooting phase is
    // four rings 0.5 s apart, the pause just over 0.5 s, a crouch 0.8 s and a leap 1.1 s.
    auto firstFrameOf = [&](States s, int after) {
        for (int i = after; i < static_cast<int>(frames.size()); ++i)
            if (frames[static_cast<std::size_t>(i)].state == s) return i;
        return -1;
    };
    const int shooting = firstFrameOf(States::Shooting, 0);
    const int pause = firstFrameOf(States::Pause, shooting);
    const int crouch = firstFrameOf(States::Crouch, pause);
    const int leap = firstFrameOf(States::Leap, crouch);
    const int crouch2 = firstFrameOf(States::Crouch, leap);
    EXPECT_NEAR(shooting / 30.0f, 3.2f, 0.1f);
    EXPECT_NEAR((pause - shooting) / 30.0f, 2.0f, 0.1f);
    EXPECT_NEAR((crouch - pause) / 30.0f, 0.53f, 0.05f);
    EXPECT_NEAR((leap - crouch) / 30.0f, 0.83f, 0.05f);
    EXPECT_NEAR((crouch2 - leap) / 30.0f, 1.13f, 0.05f);
    EXPECT_EQ(frames[static_cast<std::size_t>(crouch2)].jumps, 1);
}

TEST_F(MantisTest, IsArmouredWhileItShootsAndTakesFullDamageWhileItCrouchesAndLeaps) {
    MantisScript& m = release();
    hivebreak::BossLife& life = *m.life.get();
    std::set<States> tried;
    for (int i = 0; i < 30 * 12 && tried.size() < 5; ++i) {
        tick();
        if (!tried.insert(m.state()).second) continue;
        const float before = life.lifePoints;
        life.takeDamage(3.0f, 1);
        const bool open = m.state() == States::Crouch || m.state() == States::Leap;
        EXPECT_FLOAT_EQ(life.lifePoints, open ? before - 3.0f : before) << "state " << static_cast<int>(m.state());
        EXPECT_EQ(life.isProtected, !open) << "state " << static_cast<int>(m.state());
    }
    EXPECT_EQ(tried.size(), 5u) << "every phase was reached";
}

TEST_F(MantisTest, FiresFourRingsOfEightThatTurnByItsAnglesInTurn) {
    MantisScript& m = release();
    // Straight into a shooting phase at 60 frames a second, its cue from the intro still 3 s off.
    m.RealStartAttack();
    std::set<const void*> seen;
    std::vector<std::vector<float>> rings;
    auto collect = [&] {
        std::vector<float> ring;
        for (auto* b : engine().findComponents<hivebreak::MantisBulletScript>()) {
            if (!b->object().activeSelf() || !seen.insert(b).second) continue;
            float deg = std::atan2(b->velocity.y, b->velocity.x) * 180.0f / 3.14159265f;
            if (deg < -0.5f) deg += 360.0f;
            ring.push_back(std::round(deg));
            EXPECT_NEAR(std::hypot(b->velocity.x, b->velocity.y), m.bulletsVelocity, 1e-4f);
        }
        if (!ring.empty()) rings.push_back(ring);
    };
    collect();
    for (int i = 0; i < 150 && m.state() == States::Shooting; ++i) {
        tick(1.0f / 60.0f);
        collect();
    }
    EXPECT_EQ(m.state(), States::Pause);
    ASSERT_EQ(rings.size(), 4u);
    const std::vector<float> even = {0, 45, 90, 135, 180, 225, 270, 315};
    const std::vector<float> odd = {22, 67, 112, 157, 202, 247, 292, 337};
    for (std::size_t r = 0; r < rings.size(); ++r) {
        std::vector<float> ring = rings[r];
        std::sort(ring.begin(), ring.end());
        EXPECT_EQ(ring, r % 2 == 0 ? even : odd) << "ring " << r;
    }
}

TEST_F(MantisTest, AlwaysFacesThePlayer) {
    MantisScript& m = release(300.0f);
    struct Case {
        float playerX;
        float scaleX; // +1 draws the art as it is, facing left
    };
    for (const Case c : {Case{100.0f, 1.0f}, Case{500.0f, -1.0f}, Case{250.0f, 1.0f}}) {
        player->transform().setPosition({c.playerX, kFloorTop + 12, 0});
        tick();
        EXPECT_EQ(m.transform().localScale().x, c.scaleX) << "player at " << c.playerX;
    }
    // A mission that stops playing stops the turning.
    manager->isGamePlaying = false;
    player->transform().setPosition({500.0f, kFloorTop + 12, 0});
    tick();
    EXPECT_EQ(m.transform().localScale().x, 1.0f);
}

TEST_F(MantisTest, ASlideGoesOnUntilASideWallStopsItWithoutTurningIt) {
    MantisScript& m = release(300.0f);
    ticks(10);
    EXPECT_EQ(log.count("collision", engine::LogLevel::Debug), 0) << "standing on the floor is no wall hit";
    // The first wall on its right at its middle: the ledge's end (the mantis stands taller than
    // the ledge's underside).
    const engine::Vec3 at = m.transform().position();
    const auto wall = engine::physics::Physics2D::raycast({at.x, at.y + 23.0f}, {1, 0}, 400.0f, engine::Layers::table().mask({"Ground"}));
    ASSERT_TRUE(wall.collider);
    platform::CharacterMover2D& mover = *m.controller.get();
    ASSERT_TRUE(mover.isGrounded());
    mover.velocity.x = 150.0f; // sliding right, away from the player on the left
    ticks(5);
    EXPECT_FLOAT_EQ(mover.velocity.x, 150.0f) << "no friction on the floor";
    ticks(30);
    EXPECT_EQ(mover.velocity.x, 0.0f);
    EXPECT_GE(log.count("collision", engine::LogLevel::Debug), 1);
    const engine::physics::BoxCollider2D* box = m.getComponent<engine::physics::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    const float rightEdge = m.transform().position().x + m.transform().localScale().x * box->offset.x + box->size.x / 2;
    EXPECT_NEAR(rightEdge, wall.point.x, 1.0f) << "against the wall";
    EXPECT_EQ(m.transform().localScale().x, 1.0f) << "still facing the player";
    const float x = m.transform().position().x;
    ticks(10);
    EXPECT_FLOAT_EQ(m.transform().position().x, x) << "it stays stopped";
}

TEST_F(MantisTest, ItsRoarSendsTheTwoBlastRings) {
    MantisScript& m = release();
    auto rings = [&] { return engine().findComponents<hivebreak::BlastRadiusAttack>(); };
    seconds(0.8f);
    EXPECT_TRUE(rings().empty());
    seconds(0.2f); // the intro animation roars 0.9 s in
    const auto sent = rings();
    ASSERT_EQ(sent.size(), 2u);
    int fast = 0, slow = 0;
    for (auto* r : sent) {
        const auto* area = r->getComponent<engine::physics::CircleCollider2D>();
        EXPECT_NEAR(r->object().transform().position().x, m.transform().position().x, 1e-3f);
        if (r->scaleSpeed == 8.0f && !area->enabled()) ++fast;
        if (r->scaleSpeed == 2.5f && r->shouldBecomeRed && area->enabled()) ++slow;
    }
    EXPECT_EQ(fast, 1) << "one fast ring that only shows";
    EXPECT_EQ(slow, 1) << "one slow red ring that touches";
}

TEST_F(MantisTest, SparksWarnOfTheLastLeapAndStopAtTheNextRoundsFirstCrouch) {
    MantisScript& m = release();
    const std::vector<Frame> frames = run(m, 24.0f);
    // Each crouch, by the leaps made before it: none, one, two; then again.
    std::vector<std::pair<int, bool>> crouches;
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (frames[i].state == States::Crouch && frames[i - 1].state != States::Crouch)
            crouches.push_back({frames[i].jumps, frames[i].sparking});
    ASSERT_GE(crouches.size(), 4u);
    EXPECT_EQ(crouches[0], std::make_pair(0, false)) << "the intro's sparks stop at the first crouch";
    EXPECT_EQ(crouches[1], std::make_pair(1, false));
    EXPECT_EQ(crouches[2], std::make_pair(2, true)) << "before the third leap";
    EXPECT_EQ(crouches[3], std::make_pair(0, false)) << "stopped at the next round's first crouch";
    // They run on from the third crouch through the rings after it, and show.
    int third = 0, sparkFrames = 0, quietFrames = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].state == States::Crouch && frames[i].jumps == 2) third = third ? third : static_cast<int>(i);
        if (third && frames[i].state == States::Shooting) {
            EXPECT_TRUE(frames[i].sparking) << "frame " << i;
        }
        if (frames[i].sparking) sparkFrames += frames[i].sparks > 0 ? 1 : 0;
        else if (frames[i].state == States::Crouch) quietFrames += frames[i].sparks == 0 ? 1 : 0;
    }
    EXPECT_GT(third, 0);
    EXPECT_GT(sparkFrames, 0) << "sparks are seen while they run";
    EXPECT_GT(quietFrames, 0) << "and none in the first crouches";
}

// Desert 16 itself, from its brief: the boss comes out of its portal, its life fills the gauge
// and the gauge follows it down; killing it clears the mission with its unlocks.
class MantisMissionTest : public hbtest::BossMission {};

TEST_F(MantisMissionTest, TheGaugeFollowsTheMantisAndItsDeathClearsTheMission) {
    ASSERT_TRUE(startMission("Desert/15"));
    MantisScript* m = awaitBoss<MantisScript>();
    ASSERT_NE(m, nullptr) << "the portal releases the mantis";
    // Keep the character out of its way: the test is about the gauge and the kill.
    if (engine::SceneObject* p = engine().findWithTag("Player")) p->transform().setPosition({40, 36, 0});
    for (int i = 0; i < 30 * 8 && m->state() != States::Crouch; ++i) tick();
    ASSERT_EQ(m->state(), States::Crouch);
    expectGaugeFollows(*m->life.get(), 40.0f);
    expectDeathClears(*m->life.get(), {"Robot", "DesertEndless", "Skycraper/00"});
}

} // namespace
