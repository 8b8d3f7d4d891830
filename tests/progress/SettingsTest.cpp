/*
 * Covers the player's preferences from first start to full reset: defaults, stored options, high
 * scores, unlocked weapons, audio muting and the deployments counter. The preference store is the
 * shared state. Components read or fill it when they start, which takes a tick, while the static
 * Settings and StatsUtil calls work on it directly. Values meant to count as existing must
 * therefore be stored before startUp runs.
 */
#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferenceStore.h"
#include "progress/DeploymentUtil.h"
#include "progress/LoadOptions.h"
#include "progress/LoadPreviousSettings.h"
#include "progress/ResetSettings.h"
#include "progress/Settings.h"
#include "progress/StatsUtil.h"

namespace {

using namespace hivebreak;
using platform::PreferenceStore;

// Every test gets an empty store of its own, so it behaves like a fresh install until something is
// written.
class SettingsTest : public hbtest::EngineFixture {
protected:
    PreferenceStore& store() { return installation.store(); }
    // What the first scene does at start: defaults, then the deployments counter.
    DeploymentUtil& startUp() {
        engine().createObject("Settings").addComponent<LoadPreviousSettings>();
        auto* d = engine().createObject("Deployments").addComponent<DeploymentUtil>();
        // Both components start within this tick, so the defaults and the counter are ready when
        // the reference is returned.
        tick();
        return *d;
    }
    PreferenceStore::Installation installation{std::make_unique<PreferenceStore>()};
};

TEST_F(SettingsTest, AFreshInstallGetsItsDefaults) {
    startUp();
    for (const char* key : {"Screenshake", "Music", "SFX", "Moonwalk", "EveryPlay", "ScanLines", "Lillith", "Commando", "Mayan/00"})
        EXPECT_EQ(store().getInt(key), 1) << key;
    EXPECT_EQ(store().getString("Character"), "Lillith");
    EXPECT_EQ(store().getInt("deployments"), 15);
    EXPECT_EQ(engine().time().targetFrameRate(), 30);
    EXPECT_EQ(engine().time().vSyncCount(), 0);
    // The 30 is a fallback supplied by the getter, not a stored default, which is why the key is
    // still absent afterwards.
    EXPECT_EQ(Settings::getHSDesertEndless(), 30);
    EXPECT_FALSE(store().hasKey("DesertEndlessHS")) << "reading a high score creates nothing";
    Settings::setHSDesertEndless(44);
    EXPECT_EQ(Settings::getHSDesertEndless(), 44);
}

TEST_F(SettingsTest, ExistingValuesAreKeptAtStart) {
    // Zero is the telling case: a start that tested the value instead of the key's presence would
    // take it for unset and turn the music back on.
    store().setInt("Music", 0);
    store().setString("Character", "Robot");
    store().setInt("deployments", 3);
    startUp();
    EXPECT_EQ(Settings::getMusicPref(), 0);
    EXPECT_EQ(store().getString("Character"), "Robot");
    EXPECT_EQ(DeploymentUtil::instance()->deployments, 3);
}

TEST_F(SettingsTest, EraseBringsBackTheFirstStartAndResetLeavesNothing) {
    startUp();
    Settings::saveUnlockedWeapon("FlameThrower");
    Settings::setHSMayanEndless(99);
    store().setString("Language", "de");
    StatsUtil::addEnemyKills(12);
    EXPECT_EQ(Settings::getWeaponStatus("FlameThrower"), 1);
    EXPECT_EQ(Settings::getWeaponStatus("Flamethrower"), 0) << "keys are case-sensitive";
    auto* options = engine().createObject("Options").addComponent<LoadOptions>();
    // No tick follows, so EraseData must both clear the store and write the defaults again before
    // it returns.
    options->EraseData();
    for (const char* gone : {"FlameThrower", "MayanEndlessHS", "Language", "enemyKills"})
        EXPECT_FALSE(store().hasKey(gone)) << gone;
    EXPECT_EQ(store().getInt("Music"), 1);
    EXPECT_EQ(store().getInt("Mayan/00"), 1);
    EXPECT_EQ(store().getInt("deployments"), 15);
    // resetAll only clears. With no defaults written back, an option that is normally 1 reads as
    // 0.
    engine().createObject("Reset").addComponent<ResetSettings>()->resetAll();
    EXPECT_TRUE(store().keys().empty());
    EXPECT_EQ(Settings::getScreenshakePref(), 0) << "options read off until the next start";
}

// The store is empty and no tick runs before saving, so the two setters are the only source of
// switches that are on. Saving writes the untouched ones too, as 0.
TEST_F(SettingsTest, SavingTheOptionsStoresEverySwitchAsItStands) {
    auto* options = engine().createObject("Options").addComponent<LoadOptions>();
    options->setScanlines(true);
    options->setMusic(true);
    options->savePreferences();
    EXPECT_EQ(store().getInt("ScanLines"), 1);
    EXPECT_EQ(store().getInt("Music"), 1);
    EXPECT_EQ(store().getInt("EveryPlay"), 0) << "untouched switches start off";
    EXPECT_EQ(store().getInt("Screenshake"), 0);
}

TEST_F(SettingsTest, TheOptionsScreenShowsTheStoredOptions) {
    store().setInt("Screenshake", 0);
    store().setInt("Music", 1);
    store().setInt("SFX", 7);
    // Each toggle begins in a state that makes the outcome visible: shake on and music off must
    // both flip, while sfx must stay on although 7 is stored.
    auto toggle = [&](const char* name, bool on) {
        auto* t = engine().createObject(name).addComponent<engine::ui::Toggle>();
        t->isOn = on;
        return t;
    };
    auto* shake = toggle("ScreenshakeToggle", true);
    auto* music = toggle("MusicToggle", false);
    auto* sfx = toggle("SoundFXToggle", true);
    engine().createObject("Options").addComponent<LoadOptions>();
    // The toggles exist before this tick, in which LoadOptions starts and applies the stored
    // values to them.
    tick();
    EXPECT_FALSE(shake->isOn);
    EXPECT_TRUE(music->isOn);
    EXPECT_TRUE(sfx->isOn) << "a value other than 0 or 1 leaves the toggle alone";
}

TEST_F(SettingsTest, MutingGoesThroughTheAudioManager) {
    auto tpl = templateFrom(R"({"name": "AudioManager", "tag": "AudioManager",
        "components": [{"type": "AudioManager", "_soundSource": "Sound", "_musicSource": "Music"}],
        "children": [{"name": "Sound", "components": [{"type": "AudioSource"}]},
                     {"name": "Music", "components": [{"type": "AudioSource", "loop": true}]}]})");
    // Stops here if the JSON template did not parse, because the next line dereferences it.
    ASSERT_TRUE(tpl);
    auto& audio = engine().instantiate(*tpl);
    auto* soundSource = audio.find("Sound")->getComponent<engine::audio::AudioSource>();
    auto* musicSource = audio.find("Music")->getComponent<engine::audio::AudioSource>();
    ASSERT_NE(AudioManager::instance(), nullptr);
    auto* options = engine().createObject("Options").addComponent<LoadOptions>();
    // The argument says whether the sound is on, despite the method's name: false silences and
    // pauses the music, true restores volume 1 and resumes it.
    options->MuteMusic(false);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.0f);
    EXPECT_TRUE(musicSource->isPaused());
    options->MuteMusic(true);
    EXPECT_FLOAT_EQ(musicSource->volume(), 1.0f);
    EXPECT_FALSE(musicSource->isPaused());
    options->MuteSFX(false);
    EXPECT_FLOAT_EQ(soundSource->volume(), 0.0f);
}

// The count starts at the default 15, so 15 + 200 is held at 99, and 99 - 150 at 0 instead of
// going negative.
TEST_F(SettingsTest, DeploymentsStayBetweenZeroAndNinetyNine) {
    DeploymentUtil& d = startUp();
    int told = 0;
    auto sub = d.onDeploymentsChanged.subscribe([&] { ++told; });
    d.addDeployments(200);
    EXPECT_EQ(d.getDeploymentsLeft(), 99);
    EXPECT_EQ(told, 1);
    d.removeDeployments(150);
    EXPECT_EQ(store().getInt("deployments"), 0);
    // Still 1 from the addition: subscribers hear of added deployments, not of used ones.
    EXPECT_EQ(told, 1) << "taking away tells nobody";
    EXPECT_EQ(DeploymentUtil::instance(), &d);
    auto& second = engine().createObject("Another").addComponent<DeploymentUtil>()->object();
    // A weak pointer watches the object without keeping it alive, so it expires once the engine
    // has let the duplicate go; the two ticks give it time to do so.
    std::weak_ptr<engine::SceneObject> weak = second.weak_from_this();
    tick();
    tick();
    EXPECT_TRUE(weak.expired()) << "a second counter gives way";
    // The surviving counter has moved to the persistent scene, where a change of level does not
    // destroy it.
    EXPECT_EQ(d.object().scene(), &engine().persistentScene());
}

} // namespace
