/*
 * Runs one scenario over each component type in Kept. The first copy becomes instance() and its
 * whole root object moves to the persistent scene, a later copy's root is destroyed within a
 * frame, and removing the kept one frees the place for a new copy.
 */
#include <memory>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "flow/LevelSelectionScript.h"
#include "flow/LoadingScreen.h"
#include "platform/PreferenceStore.h"
#include "progress/DeploymentUtil.h"

namespace {

using namespace hivebreak;

// The one-survivor rule, for every component that keeps one copy across scenes.
template <typename T>
class SceneSingletonTest : public hbtest::EngineFixture {
protected:
    // EXPECT is used because GoogleTest's ASSERT macros cannot return from a constructor.
    SceneSingletonTest() {
        engine().scenes().setTable({{"A", "Scenes/SceneA"}, {"B", "Scenes/SceneB"}});
        EXPECT_TRUE(engine().scenes().loadSceneNow(0).ok());
    }
    // A copy on a child, as a template could place it: the rule works on the whole object.
    T& make(const char* name) {
        engine::SceneObject& root = this->engine().createObject(name);
        return *this->engine().createObject("Part", &root).template addComponent<T>();
    }
    // As a member it is installed before the constructor body loads the first scene, and stays
    // until the fixture is destroyed.
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
};

using Kept = ::testing::Types<LevelSelectionScript, LoadingScreen, AudioManager, DeploymentUtil>;
TYPED_TEST_SUITE(SceneSingletonTest, Kept);

TYPED_TEST(SceneSingletonTest, TheFirstCopyIsKeptAndLaterOnesRemoveTheirObject) {
    // The fixture depends on the type parameter here, so its members are reached through this->.
    TypeParam& first = this->make("First");
    EXPECT_EQ(TypeParam::instance(), &first);
    EXPECT_EQ(first.object().root().scene(), &this->engine().persistentScene()) << "the whole object survives";

    ASSERT_TRUE(this->engine().scenes().loadSceneNow(1).ok());
    // A weak pointer keeps nothing alive, so expired() proves the object was destroyed and not
    // merely detached.
    std::weak_ptr<engine::SceneObject> later = this->make("Later").object().root().weak_from_this();
    this->tick();
    EXPECT_TRUE(later.expired()) << "a later copy gives way at once";
    EXPECT_EQ(TypeParam::instance(), &first);

    first.object().root().remove();
    this->tick();
    EXPECT_EQ(TypeParam::instance(), nullptr);
    TypeParam& next = this->make("Next");
    EXPECT_EQ(TypeParam::instance(), &next) << "once the kept copy is gone, a new one takes its place";
}

} // namespace
