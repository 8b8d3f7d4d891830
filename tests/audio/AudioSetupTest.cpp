/*
 * Gives SDL a driver name it does not know, installs audio, and checks both the log and the device
 * left in the AudioSystem. A template with one sound is then instantiated and ticked once to see
 * its clip arrive at that device.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"

namespace {

using AudioSetupTest = hbtest::EngineFixture;

// Without a sound card the game still starts: one warning, then the silent device, and templates
// with sounds load and play into it.
TEST_F(AudioSetupTest, NoDeviceFallsBackToSilenceWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "hb-no-such-driver", 1);
    engine::audio::AudioSetup::install(engine(), false);
    ::unsetenv("SDL_AUDIODRIVER");
    int warnings = 0;
    for (const auto& line : log.lines())
        warnings += line.level == engine::LogLevel::Warning && line.text.find("no audio device (") == 0 ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    auto& device = engine::audio::AudioSystem::instance().device();
    // An ASSERT, because the static_cast to NullAudioDevice further down holds only for the silent
    // device; with any other the test has to stop here.
    ASSERT_TRUE(device.silent());

    auto t = templateFrom(R"({ "components": [ { "type": "AudioSource", "clip": "Sounds/Test/Blip", "playOnStart": true } ] })");
    ASSERT_TRUE(t);
    auto* source = engine().instantiate(*t).getComponent<engine::audio::AudioSource>();
    tick();
    EXPECT_TRUE(source->isPlaying());
    auto& null = static_cast<engine::audio::NullAudioDevice&>(device);
    ASSERT_EQ(null.played().size(), 1u);
    EXPECT_EQ(null.played()[0].clip, "Blip");
}

} // namespace
