/*
 * Checks the pooler that places explosion effects: the size of its pools, the mix and scatter of a
 * burst, growth past the pool's size and a burst that repeats over time. Placed effects are
 * counted by searching the scene for live copies, while pool sizes are asked of the shared
 * TemplatePool. The pools are filled in the pooler's first frame, so SetUp() ticks once before any
 * test asks for a burst.
 */
#include <cmath>

#include "EngineFixture.h"
#include "effects/ExplosionPooler.h"
#include "platform/TemplatePool.h"

namespace {

using hivebreak::ExplosionPooler;

class ExplosionPoolerTest : public hbtest::EngineFixture {
protected:
    void SetUp() override {
        auto tpl = templateFrom(R"({"name": "Pool", "tag": "ExplosionPool", "rotation": 30, "components": [
            {"type": "ExplosionPooler", "explosionEffects": "Prefabs/Effects/Boom",
             "explosionEffectsNoKill": "Prefabs/Effects/Puff", "bulletImpact": "Prefabs/Effects/Spark"}]})");
        ASSERT_TRUE(tpl);
        pooler = engine().instantiate(*tpl).getComponent<ExplosionPooler>();
        tick();
    }
    // The copies of `name` that are switched on.
    std::vector<engine::SceneObject*> live(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        engine().forEachObject([&](engine::SceneObject& o) {
            // Copies bear the template's name with "(Clone)" added. The ten idle ones in a pool
            // must not turn up here, or the counts below would be off.
            if (o.name() == name + "(Clone)") out.push_back(&o);
            return true;
        });
        return out;
    }
    ExplosionPooler* pooler = nullptr;
};

TEST_F(ExplosionPoolerTest, PoolsTenOfEachAtTheFirstFrame) {
    auto& pools = platform::TemplatePool::instance();
    EXPECT_EQ(pools.size(pooler->explosionEffects.get()), 10);
    EXPECT_EQ(pools.size(pooler->explosionEffectsNoKill.get()), 10);
    EXPECT_EQ(pools.size(pooler->bulletImpact.get()), 10);
    EXPECT_TRUE(live("Boom").empty());
}

TEST_F(ExplosionPoolerTest, AGrenadeBurstIsOneDamagingAndFiveHarmlessNearby) {
    const engine::Vec3 at{100, 50, 0};
    pooler->GenerateExplosion(at, 5);
    ASSERT_EQ(live("Boom").size(), 1u);
    EXPECT_EQ(live("Boom")[0]->transform().position(), at);
    auto puffs = live("Puff");
    ASSERT_EQ(puffs.size(), 5u);
    for (auto* p : puffs) {
        engine::Vec3 d = p->transform().position() - at;
        // Each offset is one of the fifty whole numbers from -25 to 24; 25 itself is left out.
        EXPECT_GE(d.x, -25);
        EXPECT_LE(d.x, 24);
        EXPECT_GE(d.y, -25);
        EXPECT_LE(d.y, 24);
        EXPECT_EQ(d.x, std::floor(d.x)) << "whole-number offsets";
        // The 30 is the rotation given in SetUp(). Adding 720 keeps the value positive, since fmod
        // keeps the sign of its input: an angle of 10 gives 700 and then 340.
        float turn = std::fmod(p->transform().eulerZ() - 30.0f + 720.0f, 360.0f);
        EXPECT_NEAR(turn, std::round(turn), 1e-2) << "the pooler's rotation plus whole degrees";
    }
}

TEST_F(ExplosionPoolerTest, BurstsBiggerThanThePoolGrowIt) {
    // Here the number counts the damaging effects and a single harmless one is added, the reverse
    // of GenerateExplosion(). Fourteen from a pool of ten adds just the missing four.
    pooler->GenerateEffectExplosion({0, 0, 0}, 14);
    EXPECT_EQ(live("Boom").size(), 14u);
    EXPECT_EQ(live("Puff").size(), 1u);
    EXPECT_EQ(platform::TemplatePool::instance().size(pooler->explosionEffects.get()), 14);
    pooler->GenerateBulletImpact({3, 4, 0});
    EXPECT_EQ(live("Spark").size(), 1u);
}

TEST_F(ExplosionPoolerTest, ARepeatingBurstStopsAfterAboutTenSeconds) {
    const double start = engine().time().time();
    pooler->GenerateEffectRepeatExplosion({0, 0, 0});
    std::size_t placed = live("Puff").size();
    EXPECT_GE(placed, 2u) << "one at the centre and the first scattered one at once";
    double lastAt = 0.0;
    // The last wait can begin just before 10 s and take 2 s, so the burst may run for nearly 12 s;
    // the loop goes on beyond that.
    for (int frame = 0; frame < 30 * 14; ++frame) {
        tick();
        // The time is noted only when the count changes, so lastAt ends up as the moment of the
        // last placement.
        if (live("Puff").size() != placed) {
            placed = live("Puff").size();
            lastAt = engine().time().time();
        }
    }
    // Each placement follows a wait of 0.5 to 2 s and a check that at most 10 s have passed.
    EXPECT_GE(lastAt - start, 8.0);
    // A wait takes at most 2 s, so a placement before 8 s is always followed by another within the
    // 10 s. The small margin allows for rounding.
    EXPECT_LE(lastAt - start, 10.0 + 1e-6);
    EXPECT_EQ(engine().scheduler().sequenceCount(*pooler), 0) << "the burst ended by itself within 12 s";
    for (auto* p : live("Puff")) EXPECT_EQ(p->transform().localScale().z, 1.0f);
}

} // namespace
