/*
 * Tests AudioManager, its music and sound sources and the scene loaders that feed it, on a
 * NullAudioDevice that records what was played. Options go into a preference store first, then a
 * manager is made from a small template and reads them, so a test that wants other options sets
 * them before makeManager. The tests judge by the device: the list of played clips counts starts,
 * while voices tell whether a given start is still sounding. Log lines confirm which branch
 * PlayMusic took.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "audio/MusicLoader.h"
#include "audio/SoundLoader.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/PreferenceStore.h"

namespace {

using hivebreak::AudioManager;
using Device = engine::audio::NullAudioDevice;

// The smallest manager that works: its two sources are children, named in _soundSource and
// _musicSource. The music source is marked as looping, which a stinger has to override.
const char* kManager = R"({
  "name": "AudioManager", "tag": "AudioManager",
  "components": [ { "type": "AudioManager", "_soundSource": "Sound", "_musicSource": "Music" } ],
  "children": [
    { "name": "Sound", "components": [ { "type": "AudioSource" } ] },
    { "name": "Music", "components": [ { "type": "AudioSource", "loop": true } ] }
  ]
})";

class AudioManagerTest : public hbtest::EngineFixture {
protected:
    AudioManagerTest() : prefs(std::make_unique<platform::PreferenceStore>()) {
        engine::audio::AudioSetup::install(engine(), true);
        setOptions(1, 1);
    }
    void setOptions(int music, int sfx) {
        prefs.store().setInt("Music", music);
        prefs.store().setInt("SFX", sfx);
    }
    // The cast is unchecked and relies on the constructor having installed the null device.
    Device& device() { return static_cast<Device&>(engine::audio::AudioSystem::instance().device()); }
    // A failed load is reported and gives an empty clip, which the manager accepts, so the test
    // carries on to its own checks.
    AudioManager::Clip clip(const std::string& path) {
        auto c = engine().resources().load<engine::audio::SoundClip>(path);
        EXPECT_TRUE(c.ok());
        return c.ok() ? AudioManager::Clip(c.value(), path) : AudioManager::Clip();
    }
    // The template is kept for as long as the fixture lives, and the manager belongs to the
    // engine, so the reference is good until its object is removed.
    AudioManager& makeManager() {
        auto t = templateFrom(kManager);
        keep.push_back(t);
        return *engine().instantiate(*t).getComponent<AudioManager>();
    }
    // Fetches the voice anew on each call and is null when the device has none, hence the
    // ASSERT_TRUE before its fields are read.
    const Device::Voice* music(AudioManager& m) { return device().voice(m.musicSource()->mainVoice()); }

    platform::PreferenceStore::Installation prefs;
    std::vector<std::shared_ptr<engine::Template>> keep;
};

TEST_F(AudioManagerTest, TheFirstManagerRegistersSurvivesScenesAndTakesVolumesFromTheOptions) {
    // The value 1 turns an option on; 0, 2 and -1 all leave the volume at 0.
    struct Case { int music, sfx; float musicVolume, soundVolume; } cases[] = {
        {1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {2, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Music " << c.music << " SFX " << c.sfx);
        setOptions(c.music, c.sfx);
        AudioManager& m = makeManager();
        EXPECT_EQ(AudioManager::instance(), &m);
        EXPECT_EQ(m.object().scene(), &engine().persistentScene());
        EXPECT_EQ(m.musicSource()->volume(), c.musicVolume);
        EXPECT_EQ(m.soundSource()->volume(), c.soundVolume);
        // The manager has to be gone before the next round, or the new one would count as a second
        // manager and remove itself. The tick lets the removal finish.
        m.object().remove();
        tick();
        EXPECT_EQ(AudioManager::instance(), nullptr);
    }
}

TEST_F(AudioManagerTest, ASecondManagerFromANewSceneRemovesItselfAndTheSongPlaysOn) {
    engine().scenes().setTable({{"A", "Scenes/SceneA"}, {"B", "Scenes/SceneB"}});
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    AudioManager& first = makeManager();
    first.PlayMusic(clip("Music/Test/Loop"));
    // The voice is noted before the scene changes: finding this same voice playing at the end
    // shows that the song went on and was not started again.
    auto voice = first.musicSource()->mainVoice();
    ASSERT_TRUE(engine().scenes().loadSceneNow(1).ok());
    AudioManager& second = makeManager();
    // The second manager takes itself away by the end of this tick, so its reference must not be
    // used below.
    tick();
    EXPECT_EQ(AudioManager::instance(), &first);
    EXPECT_EQ(engine().findAllWithTag("AudioManager").size(), 1u);
    (void)second;
    EXPECT_TRUE(device().isPlaying(voice));
}

TEST_F(AudioManagerTest, TheSameSongDoesNotRestartUnlessAsked) {
    AudioManager& m = makeManager();
    auto song = clip("Music/Test/Loop");
    m.PlayMusic(song);
    EXPECT_TRUE(log.contains("playing music"));
    auto voice = m.musicSource()->mainVoice();
    ASSERT_TRUE(music(m));
    EXPECT_TRUE(music(m)->loop);

    m.PlayMusic(song);
    EXPECT_TRUE(log.contains("same clip"));
    // The serial tells one start from another, so an equal serial and one entry in the played list
    // both show that the song was left alone.
    EXPECT_EQ(m.musicSource()->mainVoice().serial, voice.serial);
    EXPECT_EQ(device().played().size(), 1u);

    // The third argument asks for a restart even though the clip is the same: the old voice ends
    // and a second start is recorded, now at half volume.
    m.PlayMusic(song, 0.5f, true);
    EXPECT_TRUE(log.contains("restarting music"));
    EXPECT_FALSE(device().isPlaying(voice));
    ASSERT_TRUE(music(m));
    EXPECT_EQ(music(m)->volume, 0.5f);
    EXPECT_TRUE(music(m)->loop);
    EXPECT_EQ(device().played().size(), 2u);
}

TEST_F(AudioManagerTest, ANewSongStopsTheOldOneAndNoSongLeavesSilence) {
    AudioManager& m = makeManager();
    auto song = clip("Music/Test/Loop");
    m.PlayMusic(song);
    auto first = m.musicSource()->mainVoice();

    // An empty clip still counts as a change of song: the old one stops, an error is logged and
    // the current clip becomes empty.
    m.PlayMusic(AudioManager::Clip());
    EXPECT_TRUE(log.contains("must play new musicLoop"));
    EXPECT_TRUE(log.contains("Error! Couldn't find music clip ", engine::LogLevel::Error));
    EXPECT_FALSE(device().isPlaying(first));
    EXPECT_FALSE(m.currentMusicClip());

    // Cleared because the first PlayMusic already logged "playing music", which would satisfy the
    // check below. The same song now counts as new, as the empty clip took its place.
    log.clear();
    m.PlayMusic(song);
    EXPECT_FALSE(log.contains("same clip"));
    EXPECT_TRUE(log.contains("playing music"));
    EXPECT_TRUE(m.musicSource()->isPlaying());
}

TEST_F(AudioManagerTest, WithTheMusicOptionOffTheSongStartsSilentAndUnmutingOnlyRaisesTheVolume) {
    setOptions(0, 1);
    AudioManager& m = makeManager();
    m.PlayMusic(clip("Music/Test/Loop"));
    ASSERT_TRUE(music(m));
    EXPECT_EQ(music(m)->volume, 0.0f);
    auto voice = m.musicSource()->mainVoice();
    // Raising the source's volume reaches the voice already playing, so the song is heard from
    // where it has got to. ResumeMusic must not start a second voice, and the single played entry
    // proves it.
    m.musicSource()->setVolume(1.0f);
    m.ResumeMusic();
    EXPECT_EQ(m.musicSource()->mainVoice().serial, voice.serial);
    EXPECT_EQ(music(m)->volume, 1.0f);
    EXPECT_EQ(device().played().size(), 1u);
}

// The methods are called by name through callMethod, where the compiler cannot catch a renamed or
// unregistered one.
TEST_F(AudioManagerTest, PauseResumeAndStopReachTheMusicSource) {
    AudioManager& m = makeManager();
    m.PlayMusic(clip("Music/Test/Loop"));
    EXPECT_TRUE(m.callMethod("PauseMusic"));
    EXPECT_FALSE(m.musicSource()->isPlaying());
    EXPECT_TRUE(m.callMethod("ResumeMusic"));
    EXPECT_TRUE(m.musicSource()->isPlaying());
    EXPECT_TRUE(m.callMethod("StopMusic"));
    EXPECT_FALSE(m.musicSource()->isPlaying());
}

TEST_F(AudioManagerTest, SoundsOverlapAndAreCachedByName) {
    AudioManager& m = makeManager();
    // Two different clips whose paths end in the same name. The cache goes by that last part, so
    // the first Blip heard is the one played for both.
    auto blip = clip("Sounds/Test/Blip");
    auto other = clip("Sounds/Other/Blip");
    ASSERT_NE(blip.get(), other.get());
    m.PlaySound(blip);
    m.PlaySound(other, 0.5f);
    // An empty clip is passed over: three calls leave two entries in the played list.
    m.PlaySound(AudioManager::Clip());
    ASSERT_EQ(device().played().size(), 2u);
    EXPECT_EQ(device().played()[1].source, blip.get()) << "the cached clip of that name plays";
    EXPECT_EQ(device().played()[1].volume, 0.5f);
    EXPECT_EQ(device().playingCount(), 2);
    EXPECT_EQ(m.soundClips().size(), 1u);

    m.PreloadSound(AudioManager::Clip());
    EXPECT_TRUE(log.contains("Couldn't find sound at: ", engine::LogLevel::Warning));
    m.PreloadSound(clip("Sounds/Test/Crash"));
    // Preloading does not replace a cached name either: Crash brings the count to two, and Blip
    // still maps to the first clip.
    m.PreloadSound(other);
    EXPECT_EQ(m.soundClips().size(), 2u);
    EXPECT_EQ(m.soundClips().at("Blip").get(), blip.get());
}

TEST_F(AudioManagerTest, TheSoundOptionOffPlaysSoundsSilently) {
    setOptions(1, 0);
    AudioManager& m = makeManager();
    // With the option off the sound is still started, at volume 0, so the test looks at the volume
    // and not for a missing entry.
    m.PlaySound(clip("Sounds/Test/Blip"));
    ASSERT_EQ(device().played().size(), 1u);
    EXPECT_EQ(device().played()[0].volume, 0.0f);
}

TEST_F(AudioManagerTest, LoadersPlayTheSceneSongStopSilentScenesAndClickButtons) {
    AudioManager& m = makeManager();
    auto scene = templateFrom(R"({ "name": "Scene", "children": [
        { "name": "Music", "components": [ { "type": "MusicLoader", "song": "Music/Test/Loop" } ] },
        { "name": "Button", "components": [ { "type": "SoundLoader", "sound": "Sounds/Test/Blip" } ] } ] })");
    auto& made = engine().instantiate(*scene);
    // The music loader has done its work by the end of this tick; the sound loader waits until its
    // method is called, as a button would.
    tick();
    EXPECT_TRUE(m.musicSource()->isPlaying());
    EXPECT_EQ(m.currentMusicClip()->name(), "Loop");
    auto* button = made.find("Button")->getComponent<hivebreak::SoundLoader>();
    EXPECT_TRUE(button->callMethod("PlaySound"));
    EXPECT_EQ(device().played().back().clip, "Blip");

    // A music loader without a song asks for silence, so a scene can stop the music it inherits.
    auto quiet = templateFrom(R"({ "components": [ { "type": "MusicLoader" } ] })");
    engine().instantiate(*quiet);
    tick();
    EXPECT_FALSE(m.musicSource()->isPlaying());
}

TEST_F(AudioManagerTest, SourcesHoldOneShotsWhenPausedAndEndThemAfterTheirLength) {
    AudioManager& m = makeManager();
    auto* sfx = m.soundSource();
    sfx->playOneShot(clip("Sounds/Test/Blip"));
    sfx->pause();
    // Ten ticks are well over the blip's length, as four unpaused ticks end it below. It comes
    // back after unPause, so paused time does not use up a one-shot.
    ticks(10);
    EXPECT_EQ(device().playingCount(), 0);
    sfx->unPause();
    EXPECT_EQ(device().playingCount(), 1);
    sfx->setVolume(0.25f);
    ticks(2);
    EXPECT_EQ(device().playingCount(), 1) << "the blip lasts about 0.08 s";
    ticks(2);
    EXPECT_EQ(device().playingCount(), 0);
}

TEST_F(AudioManagerTest, AStingerAskedToLoopPlaysOnceAndSwitchedOffSourcesGoQuiet) {
    AudioManager& m = makeManager();
    m.PlayMusic(clip("Music/Test/Sting"));
    ASSERT_TRUE(music(m));
    // The music source is set to loop, yet the voice does not: a clip meant to play once wins over
    // the source.
    EXPECT_FALSE(music(m)->loop);
    m.PlaySound(clip("Sounds/Test/Crash"));
    // Two ways of switching off are covered: deactivating the source's object and disabling the
    // source component. Either one has to silence what is already playing.
    m.musicSource()->object().setActive(false);
    m.soundSource()->setEnabled(false);
    EXPECT_EQ(device().playingCount(), 0);
}

// The end panel's victory and defeat: once, whatever the clip says and however often the
// mission asks while it decides; a later song plays as music again.
TEST_F(AudioManagerTest, AStingerPlaysOnceEvenWhenAskedEveryFrame) {
    AudioManager& m = makeManager();
    m.PlayMusic(clip("Music/Test/Loop"));
    // Thirty requests in thirty frames must add one start: the loop and the sting make two
    // entries.
    for (int i = 0; i < 30; ++i) {
        m.PlayMusicOnce(clip("Music/Test/Sting"));
        tick();
    }
    ASSERT_EQ(device().played().size(), 2u);
    EXPECT_FALSE(device().played().back().loop);
    // The third start. The loop was played before the sting, but the current clip decides, so it
    // may start again.
    m.PlayMusicOnce(clip("Music/Test/Loop"));
    EXPECT_FALSE(device().played().back().loop) << "even a looping song, asked as a stinger";
    m.PlayMusic(clip("Music/Test/Sting"));
    EXPECT_EQ(device().played().size(), 4u) << "after another clip it may play again";
}

} // namespace
