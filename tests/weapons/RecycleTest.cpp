#include "GameFixture.h"
#include "platform/TemplatePool.h"

namespace {

class RecycleTest : public hbtest::GameFixture {};

// A pooled effect that ends itself must end every time it is taken, not only the first: else
// every impact after the pool's first round would stay on screen for good.
TEST_F(RecycleTest, APooledEffectEndsItselfAtEveryTake) {
    auto impact = prefab("Prefabs/Effects/BulletImpact"); // ends itself after 0.2 s
    auto& pools = platform::TemplatePool::instance();
    pools.createPool(impact.get(), 1);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        engine::SceneObject* copy = pools.take(impact.get(), {10, 10, 0}, {});
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(pools.size(impact.get()), 1) << "the one copy again";
        seconds(0.1f);
        EXPECT_TRUE(copy->activeInHierarchy());
        seconds(0.15f);
        EXPECT_FALSE(copy->activeInHierarchy());
        EXPECT_EQ(pools.available(impact.get()), 1);
    }
}

} // namespace
