/*
 * Checks the short-lived effects: dust at jumps and landings, the death burst, the exit spiral,
 * scattering energy particles and a pooled particle stream. The tests start an effect through the
 * character's script, a trigger body or a component added by hand, then step simulated time and
 * look at the live objects or the pool's counts. Effects move, expire or return to their pool as
 * steps run, so the number of steps between the start and a check is part of what is tested.
 */
#include <cmath>

#include "platform/TemplatePool.h"
#include "player/EnergyPortalParticleScript.h"
#include "player/ParticleDeathScript.h"
#include "player/ParticleInitialScript.h"
#include "player/PlayerArena.h"
#include "player/ParticleScript.h"
#include "player/PlayerDust.h"

namespace {

using hbtest::PlayerArena;

// Matches by prefix, so copies whose names carry a suffix are still counted. The callback returns
// true to keep the walk going to the next object.
int countNamed(engine::Engine& e, const std::string& prefix) {
    int n = 0;
    e.forEachObject([&](engine::SceneObject& o) {
        n += o.name().starts_with(prefix) ? 1 : 0;
        return true;
    });
    return n;
}

TEST_F(PlayerArena, DustIsPooledOneCopyEachAndTakenAtJumpsAndLandings) {
    ASSERT_TRUE(character());
    auto* dust = engine().findWithTag("PlayerDust")->getComponent<hivebreak::PlayerDust>();
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    // Pools are looked up by template pointer, so the same pointers held by the dust component
    // have to be used here.
    for (const auto* t : {dust->jumpLand.get(), dust->doubleJump.get(), dust->landing.get(), dust->teleport.get()}) {
        ASSERT_TRUE(pools.hasPool(t));
        EXPECT_EQ(pools.size(t), 1);
    }
    script->DoJump();
    tick();
    EXPECT_EQ(pools.available(dust->jumpLand.get()), 0) << "the take-off puff is out";
    // One second covers the rise, the landing and the puffs' return. A pool size that stays at 1
    // shows that the landing reused its copy and did not grow the pool.
    seconds(1.0f);
    EXPECT_EQ(pools.size(dust->landing.get()), 1) << "every landing takes the one copy back out";
    EXPECT_EQ(pools.available(dust->jumpLand.get()), 1) << "puffs go back to their pool";
}

TEST_F(PlayerArena, TheDeathBurstFliesOutInAStarAndGoes) {
    ASSERT_TRUE(character());
    const engine::Vec3 centre = pos();
    touch(toucher("Enemy", "Enemy"));
    std::vector<hivebreak::ParticleDeathScript*> burst = engine().findComponents<hivebreak::ParticleDeathScript>();
    ASSERT_EQ(burst.size(), 8u);
    for (auto* p : burst) {
        // The second check below is a flat cross product, which is zero for parallel vectors: an
        // offset of (10, 10) along (1, 1) gives 10 * 1 - 10 * 1 = 0.
        const engine::Vec3 out = p->transform().position() - centre;
        EXPECT_GT(out.length(), 5.0f);
        // Each flies along its own direction.
        EXPECT_NEAR(out.x * p->direction.y - out.y * p->direction.x, 0.0f, 1.0f);
    }
    seconds(2.0f);
    EXPECT_EQ(countNamed(engine(), "DeathParticle"), 0);
    EXPECT_EQ(countNamed(engine(), "DeathFlash"), 0);
}

TEST_F(PlayerArena, SpiralParticlesWindInwardAroundTheCharacter) {
    ASSERT_TRUE(character());
    manager->isGamePlaying = false; // no speeding up: the exit's spiral
    script->SpawnParticles();
    tick();
    auto spiral = engine().findComponents<hivebreak::ParticleInitialScript>();
    ASSERT_EQ(spiral.size(), 6u);
    // Distances are summed over all six particles, so the comparison is about the group closing in
    // and not about one particle's path.
    float before = 0.0f;
    for (auto* p : spiral) before += engine::Vec3::distance(p->transform().position(), pos());
    ticks(5);
    float after = 0.0f;
    for (auto* p : spiral) after += engine::Vec3::distance(p->transform().position(), pos());
    EXPECT_LT(after, before);
    seconds(1.5f);
    EXPECT_TRUE(engine().findComponents<hivebreak::ParticleInitialScript>().empty());
}

} // namespace

namespace {

TEST_F(PlayerArena, EnergyParticlesScatterAndFlyBackToTheirSpot) {
    engine::SceneObject& o = engine().createObject("Energy");
    o.transform().setPosition({200, 100, 0});
    auto* p = o.addComponent<hivebreak::EnergyPortalParticleScript>();
    // The destination is already set before a step has run, so the object must be placed before
    // the component is added.
    EXPECT_EQ(p->destinationPosition, engine::Vec3(200, 100, 0));
    const engine::Vec3 start = o.transform().position();
    // The scatter reaches at most 60 units on each axis, here x 140..260 and y 40..160.
    EXPECT_LE(std::fabs(start.x - 200.0f), 60.0f);
    EXPECT_LE(std::fabs(start.y - 100.0f), 60.0f);
    EXPECT_GE(p->speed, 2.0f);
    EXPECT_LE(p->speed, 6.0f);
    seconds(3.0f);
    EXPECT_LT(engine::Vec3::distance(o.transform().position(), {200, 100, 0}), 1.0f);
    // Every time it is switched on again it scatters again around the spot it is at.
    o.setActive(false);
    // Switching on takes the destination anew from the current position. It lands near the old one
    // because the particle had already flown home.
    o.setActive(true);
    EXPECT_LT(engine::Vec3::distance(p->destinationPosition, {200, 100, 0}), 1.0f);
}

TEST_F(PlayerArena, AParticleStreamEmitsFromAPoolOfTen) {
    engine::SceneObject* o = build(R"({ "name": "Stream", "position": [200, 100],
        "components": [ { "type": "ParticleScript", "particles": "Prefabs/Player/SpiralParticle" } ] })");
    ASSERT_TRUE(o);
    const engine::Template* particle = o->getComponent<hivebreak::ParticleScript>()->particles.get();
    ASSERT_EQ(platform::TemplatePool::instance().size(particle), 10);
    ticks(3);
    // Size minus available is the number of copies out, so three steps must have released at least
    // three of the ten.
    EXPECT_GE(platform::TemplatePool::instance().size(particle) - platform::TemplatePool::instance().available(particle), 3);
}

} // namespace
