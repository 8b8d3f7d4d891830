/*
 * Tests how a template pool hands out, takes back and replaces copies of one template in a running
 * engine. Each test takes and recycles copies with or without a pool, then checks the pool's
 * counts and the enable and disable counters on the copies' Linker component. Removal is deferred,
 * so tick() has to run before its effect can be checked.
 */
#include "EngineFixture.h"
#include "engine/TestComponents.h"
#include "platform/TemplatePool.h"

namespace {

using hbtest::Linker;
using platform::TemplatePool;

class TemplatePoolTest : public hbtest::EngineFixture {
protected:
    void SetUp() override {
        auto t = engine().resources().load<engine::Template>("Prefabs/Test/Leaf");
        ASSERT_TRUE(t.ok());
        // A borrowed pointer: `t` ends with SetUp, so the template must be kept alive elsewhere.
        leaf = t.value().get();
    }
    TemplatePool& pool() { return TemplatePool::instance(); }
    const engine::Template* leaf = nullptr;
};

TEST_F(TemplatePoolTest, CopiesWaitSwitchedOffAndRunEnabledHooksAtEveryTake) {
    pool().createPool(leaf, 3);
    EXPECT_EQ(pool().size(leaf), 3);
    EXPECT_EQ(pool().available(leaf), 3);
    EXPECT_EQ(engine().findComponent<Linker>(), nullptr) << "pooled copies are switched off";

    engine::SceneObject* a = pool().take(leaf, {4, 5, 0}, engine::Quaternion::fromEulerZ(45));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), engine::Vec3(4, 5, 0));
    EXPECT_NEAR(a->transform().eulerZ(), 45, 1e-3);
    // Exactly one enable shows that the hook did not run while the copy was waiting in the pool.
    EXPECT_EQ(a->getComponent<Linker>()->enables, 1);
    EXPECT_EQ(pool().available(leaf), 2);

    pool().recycle(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->getComponent<Linker>()->disables, 1);
    engine::SceneObject* again = pool().take(leaf, {0, 0, 0}, {});
    EXPECT_EQ(again, a) << "a returned copy is taken again";
    EXPECT_EQ(a->getComponent<Linker>()->enables, 2);
}

TEST_F(TemplatePoolTest, GrowsWhenEmptyAndCreatingTwiceDoesNothing) {
    pool().createPool(leaf, 1);
    pool().createPool(leaf, 5);
    EXPECT_EQ(pool().size(leaf), 1);
    auto* a = pool().take(leaf, {}, {});
    // The single copy is already out, so this take makes another, which the pool counts as its
    // own: size goes from 1 to 2.
    auto* b = pool().take(leaf, {}, {});
    EXPECT_NE(a, b);
    EXPECT_EQ(pool().size(leaf), 2);
    pool().createPool(nullptr, 3);
    EXPECT_EQ(pool().take(nullptr, {}, {}), nullptr) << "an empty template gives nothing";
}

TEST_F(TemplatePoolTest, WithoutAPoolTakingCopiesAndReturningRemoves) {
    auto* plain = pool().take(leaf, {1, 1, 0}, {});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(pool().hasPool(leaf));
    EXPECT_EQ(plain->name(), "Leaf(Clone)");
    // Watches the object without keeping it alive.
    std::weak_ptr<engine::SceneObject> weak = plain->weak_from_this();
    pool().recycle(*plain);
    EXPECT_FALSE(weak.expired()) << "removal waits for the end of the frame";
    tick();
    EXPECT_TRUE(weak.expired()) << "an object no pool holds is removed";
}

TEST_F(TemplatePoolTest, CopiesRemovedElsewhereAreReplacedAndSceneChangesDropPools) {
    pool().createPool(leaf, 1);
    auto* a = pool().take(leaf, {}, {});
    a->remove();
    tick();
    // A removed copy no longer counts, even though it was taken at the time.
    EXPECT_EQ(pool().size(leaf), 0);
    EXPECT_NE(pool().take(leaf, {}, {}), nullptr);

    engine().scenes().setTable({{"A", "Scenes/SceneA"}});
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    EXPECT_FALSE(pool().hasPool(leaf)) << "pools belong to the scene";
}

} // namespace
