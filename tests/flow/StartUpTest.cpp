#include <string>

#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/InitialLoadingScreen.h"
#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "player/PlayerScript.h"
#include "progress/DeploymentUtil.h"

namespace {

using hivebreak::Scenes;

// The two ways into the game, on a fresh install: the start-up scene, and a mission asked for
// on the command line.
class StartUpTest : public hbtest::GameFixture {
protected:
    void expectFreshInstallDefaults() {
        const platform::PreferenceStore& store = platform::PreferenceStore::instance();
        for (const char* key : {"Screenshake", "Music", "SFX", "Moonwalk", "EveryPlay", "ScanLines", "Lillith", "Commando", "Mayan/00"})
            EXPECT_EQ(store.getInt(key), 1) << key;
        EXPECT_EQ(store.getString("Character"), "Lillith");
        EXPECT_EQ(store.getInt("deployments"), 15);
    }
    // The survivors of every scene change, one of each.
    void expectOneOfEachSurvivor() {
        EXPECT_EQ(engine().findComponents<hivebreak::DeploymentUtil>().size(), 1u);
        EXPECT_EQ(engine().findComponents<hivebreak::AudioManager>().size(), 1u);
        EXPECT_EQ(engine().findComponents<hivebreak::LoadingScreen>().size(), 1u);
        ASSERT_TRUE(hivebreak::DeploymentUtil::instance() && hivebreak::AudioManager::instance());
        EXPECT_EQ(hivebreak::DeploymentUtil::instance()->deployments, 15);
    }
    bool untilScene(int index, int limit = 90) {
        for (int i = 0; i < limit && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
};

TEST_F(StartUpTest, TheStartUpSceneWritesTheDefaultsAndLetsTheMenuInTheFrameItIsReady) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::IntroLoading).ok());
    expectFreshInstallDefaults();
    auto loaders = engine().findComponents<hivebreak::InitialLoadingScreen>();
    ASSERT_EQ(loaders.size(), 1u);
    auto op = loaders[0]->asyncOperation;
    ASSERT_TRUE(op);
    EXPECT_EQ(op->sceneIndex(), Scenes::MainMenu);
    EXPECT_FALSE(op->allowSceneActivation()) << "held until the component sees it ready";
    for (int i = 0; i < 10 && op->progress() < 0.9f - 1e-4f; ++i) tick();
    ASSERT_NEAR(op->progress(), 0.9f, 1e-4f);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::IntroLoading) << "not before the load reports 0.9";
    tick();
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu) << "in the frame it reports 0.9";
    EXPECT_TRUE(log.contains("is loading scene", engine::LogLevel::Debug));
    EXPECT_EQ(log.count("it finished loading", engine::LogLevel::Debug), 1);
    tick(); // the menu's own copies of the survivors are gone at the end of its first frame
    expectOneOfEachSurvivor();
    hivebreak::LoadingScreen* overlay = hivebreak::LoadingScreen::instance();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isShowing()) << "the start-up has its own wait, not the overlay";
    ASSERT_TRUE(overlay->anim.get());
    EXPECT_EQ(overlay->anim->currentState(), "Loading");
}

TEST_F(StartUpTest, TheStartUpSceneCarriesEveryStartUpTemplate) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::IntroLoading).ok());
    for (std::string_view path : hivebreak::StartUp::templates) {
        auto t = prefab(std::string(path));
        ASSERT_TRUE(t);
        EXPECT_TRUE(engine().find(t->name())) << path;
    }
}

// As `--level` does it: the mission asked for first (it comes in at once, as the start-up
// scene's menu does), then the start-up work, done before the mission scene arrives.
TEST_F(StartUpTest, AMissionStartedDirectlyDoesTheSameStartUpWorkBeforeItArrives) {
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/01"));
    ASSERT_TRUE(hivebreak::StartUp::prepare());
    expectFreshInstallDefaults();
    ASSERT_TRUE(untilScene(Scenes::GameScene, 3)) << "no overlay holds the first scene";
    ASSERT_TRUE(engine().findWithTag("Map"));
    tick(); // the mission scene's own audio manager gives way at the end of its first frame
    expectOneOfEachSurvivor();
    auto players = engine().findComponents<hivebreak::PlayerScript>();
    ASSERT_FALSE(players.empty());
    EXPECT_TRUE(players[0]->moonwalkActive) << "the character read the defaults";
    hivebreak::LoadingScreen* overlay = hivebreak::LoadingScreen::instance();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isShowing());
    // The start-up objects again, as a scene that carries its own copies brings them: the
    // survivors stay, hidden as they were, and the copies give way.
    ASSERT_TRUE(hivebreak::StartUp::prepare());
    tick();
    expectOneOfEachSurvivor();
    EXPECT_EQ(hivebreak::LoadingScreen::instance(), overlay);
    EXPECT_FALSE(overlay->isShowing());
}

} // namespace
