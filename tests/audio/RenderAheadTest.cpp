// Clips rendered ahead of their first play, and what plays while a clip is not ready yet.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipRenderer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/RenderAheadDevice.h"
#include "platform/PreferenceStore.h"

namespace {

using engine::audio::ClipRenderer;
using engine::audio::NullAudioDevice;
using engine::audio::RenderAheadDevice;
using engine::audio::SoundClip;
using ClipPtr = std::shared_ptr<const SoundClip>;

constexpr float kFrame = 1.0f / 30.0f;

// A clip nobody has rendered: a new copy of the file each time, never the cached one.
ClipPtr fresh(engine::Resources& res, const std::string& path) {
    auto clip = SoundClip::load(path, res);
    // EXPECT rather than ASSERT, since ASSERT_* returns without a value and cannot be used in a
    // function that returns one. A failed load is recorded and gives null.
    EXPECT_TRUE(clip.ok()) << (clip.ok() ? "" : clip.error().describe());
    return clip.ok() ? clip.value() : nullptr;
}

// Polls until `done` or ten seconds pass (the worker has nothing else to do: it is quick).
template <typename F> bool eventually(F done) {
    // The steady clock is not moved by changes to the system time. The condition is tested before
    // the deadline, so one that already holds returns true without sleeping.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// googletest builds a new fixture for each test, so every test starts with four unrendered clips.
// `res` must stay declared first: the clip members are initialised from it, in order of
// declaration.
struct Clips : ::testing::Test {
    engine::Resources res{HB_TEST_DATA_DIR "/assets"};
    ClipPtr blip = fresh(res, "Sounds/Test/Blip");
    ClipPtr crash = fresh(res, "Sounds/Test/Crash");
    ClipPtr loop = fresh(res, "Music/Test/Loop");
    ClipPtr sting = fresh(res, "Music/Test/Sting");
};

TEST_F(Clips, EffectsRenderBeforeMusicAndAClipSomeoneWaitsForGoesFirstOfItsKind) {
    ClipRenderer r(false);
    r.request(loop);
    r.request(blip);
    r.request(sting);
    r.request(crash);
    r.request(blip); // already queued: no second entry
    r.hurry(sting);
    r.hurry(crash);
    EXPECT_EQ(r.queued(), 4u);
    // The requests came in as loop, blip, sting, crash. Hurrying puts sting before loop and crash
    // before blip, yet sting, though hurried first, still renders after both effects.
    const ClipPtr expected[] = {crash, blip, sting, loop};
    for (const auto& next : expected) {
        SCOPED_TRACE(next->name());
        ASSERT_TRUE(r.renderNext());
        EXPECT_TRUE(next->rendered());
    }
    EXPECT_FALSE(r.renderNext());
    EXPECT_TRUE(r.idle());
    r.request(blip); // rendered: nothing to do
    EXPECT_EQ(r.queued(), 0u);
}

TEST_F(Clips, TheWorkerRendersTheSameSamplesAsTheMainThreadAndAnyoneMayAskMeanwhile) {
    engine::Resources other(HB_TEST_DATA_DIR "/assets");
    ClipRenderer r;
    for (const auto& c : {loop, sting, blip, crash}) r.request(c);
    // Asking for the samples while the worker may be making them waits, and gets the same.
    EXPECT_EQ(loop->samples(), fresh(other, "Music/Test/Loop")->samples());
    // The clips finish on another thread, so the checks below have to wait until the renderer has
    // nothing left to do.
    ASSERT_TRUE(eventually([&] { return r.idle(); }));
    for (const auto& c : {sting, blip, crash}) {
        ASSERT_TRUE(c->rendered()) << c->name();
        // name() gives the file name without its folder, so the path for a second copy is picked
        // by comparing pointers.
        const char* path = c == sting ? "Music/Test/Sting" : c == blip ? "Sounds/Test/Blip" : "Sounds/Test/Crash";
        EXPECT_EQ(c->samples(), fresh(other, path)->samples()) << c->name();
    }
}

// Run under the sanitizers this is the shutdown check: no thread left, nothing used after free.
TEST_F(Clips, ARendererGoingAwayWithWorkQueuedStopsCleanly) {
    // Twelve separate copies, because asking again for a clip already queued adds nothing.
    std::vector<ClipPtr> tracks;
    for (int i = 0; i < 12; ++i) tracks.push_back(fresh(res, "Music/Test/Loop"));
    {
        // The renderer is destroyed at the end of this block, while `tracks` keeps the clips alive
        // for the checks after it.
        ClipRenderer r;
        for (const auto& t : tracks) r.request(t);
    }
    const auto& reference = loop->samples();
    for (const auto& t : tracks) {
        // How far the worker got depends on timing. An unrendered clip is passed over, since
        // samples() would render it here and say nothing about the worker.
        if (!t->rendered()) continue;
        EXPECT_EQ(t->samples(), reference) << "a clip is whole or untouched";
    }
}

// The device in front of a null one, with no worker: the test decides when samples are ready.
struct AheadDevice : Clips {
    RenderAheadDevice device{std::make_unique<NullAudioDevice>(), false};
    NullAudioDevice& null() { return static_cast<NullAudioDevice&>(device.inner()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) device.update(kFrame);
    }
};

TEST_F(AheadDevice, AReadyClipPlaysAtOnceAndPreparedClipsWaitForTheRenderer) {
    device.prepare(loop);
    device.prepare(blip);
    EXPECT_EQ(device.renderer().queued(), 2u);
    EXPECT_FALSE(loop->rendered()) << "nothing renders on the frame";
    device.renderer().renderQueued();
    // Ready samples reach the inner device within play() itself: no update runs before the check
    // below.
    auto v = device.play(blip, 0.5f, false);
    ASSERT_EQ(null().played().size(), 1u);
    EXPECT_EQ(null().played()[0].volume, 0.5f);
    EXPECT_TRUE(device.isPlaying(v));
    EXPECT_EQ(device.waitingCount(), 0);
    // Four frames are 0.13 s of device time, past the end of the clip, so the voice must have run
    // out.
    frames(4); // the blip is about 0.08 s
    EXPECT_FALSE(device.isPlaying(v));
}

TEST_F(AheadDevice, MusicNotReadyWaitsHoweverLongAndStartsWithWhatWasAskedMeanwhile) {
    device.prepare(sting);
    // `loop` was never prepared, so play() has to queue it itself, and ahead of `sting`, which has
    // been in the queue longer.
    auto v = device.play(loop, 1.0f, true);
    EXPECT_TRUE(device.isPlaying(v)) << "a waiting voice reads as playing";
    EXPECT_EQ(device.waitingCount(), 1);
    // The inner device has not seen this voice yet; the value is held and takes the place of the
    // 1.0 given to play() when the clip starts.
    device.setVolume(v, 0.25f);
    frames(150); // five seconds
    EXPECT_TRUE(null().played().empty());
    ASSERT_TRUE(device.renderer().renderNext());
    EXPECT_TRUE(loop->rendered()) << "the track someone waits for went before the one only loaded";
    EXPECT_FALSE(sting->rendered());
    // A finished render starts nothing by itself: the waiting voice is handed on in update().
    frames(1);
    ASSERT_EQ(null().played().size(), 1u);
    EXPECT_EQ(null().played()[0].clip, "Loop");
    EXPECT_EQ(null().played()[0].volume, 0.25f);
    EXPECT_TRUE(null().played()[0].loop);
    EXPECT_TRUE(device.isPlaying(v));
    EXPECT_EQ(device.waitingCount(), 0);
    device.stop(v);
    EXPECT_FALSE(device.isPlaying(v));
    EXPECT_EQ(null().playingCount(), 0);
}

TEST_F(AheadDevice, AnEffectPlaysLateOnlyWithinTheLimitAndIsSkippedAfter) {
    // A clip ready after 2 frames is picked up by the third update, 0.1 s after play(), and still
    // sounds. One ready after 4 frames meets the fifth update, at about 0.17 s, and is dropped.
    // The limit lies between the two.
    struct Case { int framesBeforeReady; bool plays; } cases[] = {{0, true}, {1, true}, {2, true}, {4, false}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready after " << c.framesBeforeReady << " frames");
        RenderAheadDevice d(std::make_unique<NullAudioDevice>(), false);
        auto& inner = static_cast<NullAudioDevice&>(d.inner());
        // A new copy for each case, since the one before is rendered by now and would play at
        // once.
        ClipPtr shot = fresh(res, "Sounds/Test/Crash");
        auto v = d.play(shot, 1.0f, false);
        for (int i = 0; i < c.framesBeforeReady; ++i) d.update(kFrame);
        d.renderer().renderQueued();
        d.update(kFrame);
        EXPECT_EQ(inner.played().size(), c.plays ? 1u : 0u);
        EXPECT_EQ(d.isPlaying(v), c.plays);
        d.update(kFrame);
        EXPECT_EQ(inner.played().size(), c.plays ? 1u : 0u) << "a skipped effect never plays later";
    }
}

TEST_F(AheadDevice, PausedOrStoppedWhileWaiting) {
    auto paused = device.play(crash, 1.0f, false);
    auto stopped = device.play(sting, 1.0f, false);
    device.setPaused(paused, true);
    device.stop(stopped);
    EXPECT_FALSE(device.isPlaying(paused));
    EXPECT_FALSE(device.isPlaying(stopped));
    frames(30); // a held effect does not use up its wait
    device.renderer().renderQueued();
    frames(1);
    EXPECT_TRUE(null().played().empty()) << "neither the held nor the stopped one starts";
    device.setPaused(paused, false);
    // Unpausing reads as playing straight away, though the inner device gets the clip in the next
    // update.
    EXPECT_TRUE(device.isPlaying(paused));
    frames(1);
    ASSERT_EQ(null().played().size(), 1u);
    EXPECT_EQ(null().played()[0].clip, "Crash");
    EXPECT_EQ(null().playingCount(), 1);
}

// The whole path in the engine: clips are handed over as templates load them, and the audio
// manager's song and sounds go through sources that do not know whether a clip is ready.
class RenderAheadInEngine : public hbtest::EngineFixture {
protected:
    RenderAheadInEngine() : prefs(std::make_unique<platform::PreferenceStore>()) {
        prefs.store().setInt("Music", 1);
        prefs.store().setInt("SFX", 1);
        // install() sets up a device of its own, so the test's device has to be set after it or it
        // would be replaced.
        engine::audio::AudioSetup::install(engine(), true);
        auto ahead = std::make_unique<RenderAheadDevice>(std::make_unique<NullAudioDevice>(), false);
        // Taken before the move, as the AudioSystem owns the device from then on. The last test
        // installs another device, so it asks the AudioSystem for it and leaves this pointer
        // alone.
        device = ahead.get();
        engine::audio::AudioSystem::instance().setDevice(std::move(ahead));
    }
    NullAudioDevice& null() { return static_cast<NullAudioDevice&>(device->inner()); }

    platform::PreferenceStore::Installation prefs;
    RenderAheadDevice* device = nullptr;
};

TEST_F(RenderAheadInEngine, ASceneHandsItsClipsOverAsItLoadsAndItsSongStartsWhenReady) {
    auto scene = templateFrom(R"({ "name": "Scene", "children": [
        { "name": "AudioManager", "tag": "AudioManager",
          "components": [ { "type": "AudioManager", "_soundSource": "AudioManager/Sound", "_musicSource": "AudioManager/Music" } ],
          "children": [ { "name": "Sound", "components": [ { "type": "AudioSource" } ] },
                        { "name": "Music", "components": [ { "type": "AudioSource", "loop": true } ] } ] },
        { "name": "Song", "components": [ { "type": "MusicLoader", "song": "Music/Test/Loop" } ] },
        { "name": "Button", "components": [ { "type": "SoundLoader", "sound": "Sounds/Test/Blip" } ] } ] })");
    ASSERT_TRUE(scene);
    // The two AudioSource components name no clip and add nothing to the queue.
    EXPECT_EQ(device->renderer().queued(), 2u) << "the song and the click, queued as the template loaded";
    engine().instantiate(*scene);
    tick();
    auto* manager = hivebreak::AudioManager::instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->musicSource()->isPlaying()) << "waiting for its samples";
    EXPECT_TRUE(null().played().empty());

    // Paused before the samples exist, so the tick after rendering is the moment the song would
    // start if the pause were lost.
    manager->PauseMusic();
    device->renderer().renderQueued();
    tick();
    EXPECT_TRUE(null().played().empty()) << "paused music waits paused";
    manager->ResumeMusic();
    tick();
    ASSERT_EQ(null().played().size(), 1u);
    EXPECT_EQ(null().played()[0].clip, "Loop");
    EXPECT_EQ(null().played()[0].volume, 1.0f);
    EXPECT_TRUE(manager->musicSource()->isPlaying());
}

// With SDL_mixer on SDL's dummy driver and the real worker: the scene's song reaches the mixer,
// and the engine shuts down cleanly with tracks still queued.
TEST_F(RenderAheadInEngine, AMixingDeviceRendersOnItsWorkerAndShutsDownWithWorkQueued) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Takes the place of the device set in the constructor. The driver variable must be set before
    // this call, because SDL picks its driver when audio is initialised.
    engine::audio::AudioSetup::install(engine(), false);
    ::unsetenv("SDL_AUDIODRIVER");
    auto& mixing = engine::audio::AudioSystem::instance().device();
    if (mixing.silent()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto song = engine().resources().load<SoundClip>("Music/Test/Loop");
    ASSERT_TRUE(song.ok());
    ASSERT_TRUE(eventually([&] { return song.value()->rendered(); })) << "rendered without being asked to play";
    auto voice = mixing.play(song.value(), 1.0f, true);
    EXPECT_TRUE(mixing.isPlaying(voice));
    // New copies, since the cached song is rendered by now and would queue nothing.
    for (int i = 0; i < 8; ++i) mixing.prepare(fresh(engine().resources(), "Music/Test/Loop"));
}

} // namespace
