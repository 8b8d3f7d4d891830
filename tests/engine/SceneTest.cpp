/*
 * Drives scene changes in three ways: at once with loadSceneNow, at the end of the frame with
 * loadScene, and in the background with loadSceneAsync. The tests load scene A first, ask for
 * another scene and advance frames by hand, checking which scene is active along the way. Probe
 * components write their events into one static list, which shows what was removed and created,
 * and in which order.
 */
#include "EngineFixture.h"
#include "engine/TestComponents.h"

namespace {

using hbtest::SceneProbe;

class SceneTest : public hbtest::EngineFixture {
protected:
    void SetUp() override {
        // The list is static and outlives a test, so entries of an earlier test would spoil this
        // one's comparison.
        SceneProbe::events().clear();
        // Build indices follow this order: 0 is A, 1 is B and 2 is Broken, which leaves 7 and -1
        // out of range.
        engine().scenes().setTable({{"A", "Scenes/SceneA"}, {"B", "Scenes/SceneB"}, {"Broken", "Scenes/Broken"}});
    }
};

TEST_F(SceneTest, BackgroundLoadWaitsAtNineTenthsUntilActivationIsAllowed) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    auto& keeper = engine().createObject("Keeper");
    keeper.addComponent<SceneProbe>()->label = "k";
    engine().markPersistent(keeper);
    // Drops whatever loading A and adding the keeper's probe have noted, so the list compared
    // below holds just the switch to B.
    SceneProbe::events().clear();
    int loadedEvents = 0;
    auto sub = engine().scenes().sceneLoaded.subscribe([&](engine::Scene& s) {
        ++loadedEvents;
        EXPECT_EQ(s.name(), "B");
        EXPECT_NE(engine().find("InB"), nullptr) << "the new scene's objects exist when the event comes";
    });

    auto op = engine().scenes().loadSceneAsync(1);
    op->setAllowSceneActivation(false);
    EXPECT_TRUE(engine().scenes().isLoading());
    ticks(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine().activeScene().name(), "A");
    EXPECT_NE(engine().find("InA"), nullptr);

    op->setAllowSceneActivation(true);
    tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine().activeScene().name(), "B");
    EXPECT_EQ(engine().activeScene().buildIndex(), 1);
    EXPECT_EQ(engine().find("InA"), nullptr);
    EXPECT_EQ(engine().find("Keeper"), &keeper) << "persistent objects survive";
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_FALSE(engine().scenes().isLoading());
    EXPECT_EQ(SceneProbe::events(), (std::vector<std::string>{"a.remove", "b.create"}))
        << "the old scene goes, the kept object stays";

    // The keeper carries a SceneProbe too, so the check below needs this search to return the one
    // of scene B.
    SceneProbe* b = engine().findComponent<SceneProbe>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->friendObject.get(), engine().find("Spawned/Body")) << "scene references reach other roots";
}

TEST_F(SceneTest, ImmediateLoadHappensAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    ASSERT_TRUE(engine().scenes().loadScene(1).ok());
    EXPECT_EQ(engine().activeScene().name(), "A");
    tick();
    EXPECT_EQ(engine().activeScene().name(), "B");
}

TEST_F(SceneTest, BadScenesAreReportedAndTheCurrentSceneStays) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    EXPECT_FALSE(engine().scenes().loadScene(7).ok());
    auto bad = engine().scenes().loadSceneAsync(-1);
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->error().has_value());
    // This index is valid, so the failure lies in the scene's data and is read from the operation
    // after a few frames.
    auto broken = engine().scenes().loadSceneAsync(2);
    ticks(3);
    EXPECT_TRUE(broken->isDone());
    ASSERT_TRUE(broken->error().has_value());
    EXPECT_EQ(broken->error()->file, "Scenes/Broken.json");
    EXPECT_EQ(engine().activeScene().name(), "A");
    EXPECT_TRUE(log.containsFragment("unknown component class 'NoSuchThing'"));
}

} // namespace
