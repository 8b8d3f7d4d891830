#pragma once
// An engine set up as `hivebreak --headless` sets it up, in the mission scene of a level,
// shared by the benchmarks that measure a mission frame.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/MissionLauncher.h"
#include "app/SceneTableLoader.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"

namespace hbbench {

struct RunningMission {
    // How the mission is heard: headless silence, as the game runs headless, or SDL_mixer
    // really mixing on SDL's dummy driver.
    enum class Sound { silent, mixing };

    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    std::unique_ptr<engine::Engine> engine;
    hivebreak::ChallengeManager* manager = nullptr;

    // The mission scene of `level`, started (the brief's start pressed, 1.5 s played) unless
    // `start` is false.
    explicit RunningMission(const std::string& level, bool start = true, Sound sound = Sound::silent) {
        engine::Log::setEchoToStderr(false);
        if (sound == Sound::mixing) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = 42;
        engine = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        (void)app::Subsystems::install(*engine, options, std::filesystem::temp_directory_path());
        if (sound == Sound::mixing) engine::audio::AudioSetup::install(*engine, false);
        engine->scenes().setTable(app::SceneTableLoader::load(engine->resources()).value());
        app::MissionLauncher::start(level);
        for (int i = 0; i < 3 && !manager; ++i) {
            tick();
            manager = hivebreak::ChallengeManager::find();
        }
        if (!start || !manager) return;
        engine::input::Input::instance().tapKey(engine::input::Key::X); // the brief's start
        for (int i = 0; i < 45; ++i) tick();
    }

    // One game frame.
    void tick() { engine->tick(1.0f / 30.0f); }
    // True when a device really mixes.
    bool mixes() const { return !engine::audio::AudioSystem::instance().device().silent(); }
    // A template, or nullptr when it does not load.
    std::shared_ptr<engine::Template> load(const std::string& path) {
        auto t = engine->resources().load<engine::Template>(path);
        return t ? t.value() : nullptr;
    }
};

} // namespace hbbench
