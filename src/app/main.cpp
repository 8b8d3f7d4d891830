// Hivebreak: start-up, the main loop and shut-down.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/InputRecorder.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "app/MissionReport.h"
#include "app/PlayerBot.h"
#include "app/SceneTableLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "app/Subsystems.h"
#include "engine/audio/AudioSetup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteExport.h"
#include "platform/DataFolder.h"
#include "platform/FileSizeSignal.h"
#include "platform/PreferenceStore.h"

namespace {

// --export-sprites and --export-audio: write the files and stop.
int exportAssets(engine::Engine& engine, const app::Options& options) {
    app::Subsystems::installLoaders(engine);
    if (options.exportSprites) {
        auto written = engine::render::SpriteExport::exportAll(engine.resources(), *options.exportSprites,
                                                               options.scale.value_or(1));
        if (!written) {
            std::cerr << "hivebreak: " << written.error().describe() << "\n";
            return 1;
        }
        std::cout << "wrote " << written.value() << " sprite sheets to " << options.exportSprites->string() << "\n";
    }
    if (options.exportAudio) {
        auto written = engine::audio::AudioSetup::exportAll(engine.resources(), *options.exportAudio);
        if (!written) {
            std::cerr << "hivebreak: " << written.error().describe() << "\n";
            return 1;
        }
        std::cout << "wrote " << written.value() << " sounds and tracks to " << options.exportAudio->string() << "\n";
    }
    return 0;
}

int run(const app::Options& options, const char* argv0) {
    using engine::Log;
    std::filesystem::path dataDir = platform::DataFolder::resolve(options.dataDir);
    if (auto made = platform::DataFolder::ensureExists(dataDir); !made) {
        std::cerr << "hivebreak: " << made.error().describe() << "\n";
        return 1;
    }
    // The terminal shows warnings and errors; every line goes to the log file, debug lines only
    // when the environment asks for them.
    Log::readEnvironment();
    if (Log::openFile(dataDir / "hivebreak.log"))
        Log::setStderrLevel(engine::LogLevel::Warning);
    else
        Log::warning("cannot write the log file in " + dataDir.string() + "; logging to the terminal only");

    platform::PreferenceStore::Installation prefs(std::make_unique<platform::PreferenceStore>(dataDir));

    engine::EngineConfig config;
    config.assetRoot = app::AssetFolder::find(argv0);
    config.seed = options.seed ? *options.seed
                               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Engine engine(config);

    if (options.exportSprites || options.exportAudio) return exportAssets(engine, options);

    auto renderer = app::Subsystems::install(engine, options, dataDir);
    if (!renderer) {
        std::cerr << "hivebreak: " << renderer.error()
                  << (options.headless ? "" : " (--headless runs without a display)") << "\n";
        return 1;
    }

    auto table = app::SceneTableLoader::load(engine.resources());
    if (!table) {
        std::cerr << "hivebreak: " << table.error().describe() << "\n";
        return 1;
    }
    engine.scenes().setTable(table.value());
    if (options.character) platform::PreferenceStore::instance().setString("Character", *options.character);
    if (options.inputScript) {
        auto script = app::InputScript::load(*options.inputScript);
        if (!script) {
            std::cerr << "hivebreak: " << script.error().describe() << "\n";
            return 1;
        }
        engine.addSystem(std::make_unique<app::InputScriptPlayer>(std::move(script.value())));
    }
    if (options.recordInput) {
        auto recorder = std::make_unique<app::InputRecorder>(*options.recordInput);
        if (!recorder->ok()) {
            std::cerr << "hivebreak: cannot write " << options.recordInput->string() << "\n";
            return 1;
        }
        engine.addSystem(std::move(recorder));
    }
    if (options.bot) engine.addSystem(std::make_unique<app::PlayerBot>(config.seed));
    if (options.level) {
        if (!app::MissionLauncher::start(*options.level)) {
            std::cerr << "hivebreak: the mission " << *options.level << " cannot be started (see the log)\n";
            return 1;
        }
    } else if (!engine.scenes().loadSceneNow(0)) {
        std::cerr << "hivebreak: the first scene cannot be loaded (see the log)\n";
        return 1;
    }

    // Both modes run the same loop: headless with a fixed frame time, in a window paced to
    // real time (vertical sync is off; the pacer keeps the frames even).
    app::FramePacer pacer(engine.time().targetFrameRate() > 0 ? engine.time().targetFrameRate() : 30);
    const float dt = options.headless ? options.dt : pacer.frameTime();
    std::int64_t frames = 0;
    while (!engine.quitRequested() && (!options.frames || frames < *options.frames)) {
        int due = options.headless ? 1 : pacer.waitForNextFrame();
        for (int i = 0; i < due && !engine.quitRequested() && (!options.frames || frames < *options.frames); ++i) {
            engine.tick(dt);
            ++frames;
        }
    }
    if (options.screenshot) {
        if (auto saved = renderer.value()->saveScreenshot(*options.screenshot); !saved) {
            std::cerr << "hivebreak: " << saved.error().describe() << "\n";
            platform::PreferenceStore::instance().save();
            return 1;
        }
    }
    if (options.report) {
        if (auto written = app::MissionReport::write(*options.report, config.seed); !written)
            std::cerr << "hivebreak: " << written.error() << "\n";
    }
    platform::PreferenceStore::instance().save();
    return engine.exitCode();
}

} // namespace

int main(int argc, char** argv) {
    // Past `ulimit -f` a write then fails and is reported, instead of the signal killing the game.
    platform::FileSizeSignal::ignore();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parseCommandLine(args);
    if (!parsed) {
        std::cerr << "hivebreak: " << parsed.error().message << "\n" << app::usageText();
        return 2;
    }
    const app::Options& options = parsed.value();
    if (options.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "Hivebreak " << HB_VERSION << "\n";
        return 0;
    }
    return run(options, argc > 0 ? argv[0] : nullptr);
}
