// Hivebreak: start-up, the main loop and shut-down.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/InputRecorder.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "app/MissionReport.h"
#include "app/PlayerBot.h"
#include "app/RunReferee.h"
#include "app/SceneTableLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "app/Subsystems.h"
#include "engine/audio/AudioSetup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteExport.h"
#include "flow/StartUp.h"
#include "platform/DataFolder.h"
#include "platform/FileSizeSignal.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "menus/WindowOptions.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplaySettings.h"
#include "replay/ReplayWatch.h"

namespace {

// One line on the terminal about a run that cannot go on, whatever outside text it quotes;
// gives the exit status 1.
int fail(std::string_view message) {
    std::cerr << "hivebreak: " << engine::printable(message) << "\n";
    return 1;
}

// --export-sprites and --export-audio: write the files and stop.
int exportAssets(engine::Engine& engine, const app::Options& options) {
    app::Subsystems::installLoaders(engine);
    if (options.exportSprites) {
        auto written = engine::render::SpriteExport::exportAll(engine.resources(), *options.exportSprites,
                                                               options.scale.value_or(1));
        if (!written) return fail(written.error().describe());
        std::cout << "wrote " << written.value() << " sprite sheets to " << engine::quote(options.exportSprites->string())
                  << "\n";
    }
    if (options.exportAudio) {
        auto written = engine::audio::AudioSetup::exportAll(engine.resources(), *options.exportAudio);
        if (!written) return fail(written.error().describe());
        std::cout << "wrote " << written.value() << " sounds and tracks to " << engine::quote(options.exportAudio->string())
                  << "\n";
    }
    return 0;
}

int run(const app::Options& given, const char* argv0) {
    using engine::Log;
    app::Options options = given;
    // A replay brings its own level, seed, character and frame time, and is refused whole by a
    // game it would not play the same in.
    std::optional<replay::ReplayFile> replayed;
    if (options.replay) {
        auto loaded = replay::ReplayFile::load(*options.replay);
        if (!loaded) return fail(loaded.error().describe());
        replayed = std::move(loaded.value());
        options.level = replayed->level;
        options.seed = replayed->seed;
        options.character = replayed->character;
        options.dt = replayed->frameTime;
    }
    std::filesystem::path dataDir = platform::DataFolder::resolve(options.dataDir);
    if (auto made = platform::DataFolder::ensureExists(dataDir); !made) {
        std::cerr << "hivebreak: " << made.error().describe() << "\n";
        return 1;
    }
    // The terminal shows warnings and errors (--verbose: every line); every line goes to the log
    // file, debug lines only when the environment asks for them.
    Log::readEnvironment();
    if (Log::openFile(dataDir / "hivebreak.log"))
        Log::setStderrLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    else
        Log::warning("cannot write the log file in " + engine::quote(dataDir.string()) + "; logging to the terminal only");

    // A replay plays from a fresh store and records that are never saved: the player's own are
    // not touched.
    platform::PreferenceStore::Installation prefs(replayed ? std::make_unique<platform::PreferenceStore>()
                                                           : std::make_unique<platform::PreferenceStore>(dataDir));
    hivebreak::LocalRecords::Installation records(replayed ? std::make_unique<hivebreak::LocalRecords>()
                                                           : std::make_unique<hivebreak::LocalRecords>(dataDir));

    engine::EngineConfig config;
    config.assetRoot = app::AssetFolder::find(argv0);
    config.seed = options.seed ? *options.seed
                               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Engine engine(config);

    if (options.exportSprites || options.exportAudio) return exportAssets(engine, options);

    // What the run reads and writes is checked before a window opens.
    if (std::string why = app::destinationProblem(options); !why.empty()) return fail(why);
    std::optional<app::InputScript> script;
    if (replayed) {
        if (std::string why = replay::ReplayCheck::problem(*replayed, options.replay->string()); !why.empty())
            return fail(why);
    }
    if (options.inputScript) {
        auto loaded = app::InputScript::load(*options.inputScript);
        if (!loaded) return fail(loaded.error().describe());
        script = std::move(loaded.value());
    }

    auto renderer = app::Subsystems::install(engine, options, dataDir);
    if (!renderer) return fail(renderer.error() + (options.headless ? "" : " (--headless runs without a display)"));
    // F11 is the player's choice as much as the options' toggle: the next start keeps it.
    const engine::Subscription keepFullscreen =
        renderer.value()->fullscreenKeyed.subscribe([](bool on) { hivebreak::WindowOptions::storeFullscreen(on); });

    auto table = app::SceneTableLoader::load(engine.resources());
    if (!table) return fail(table.error().describe());
    engine.scenes().setTable(table.value());
    // A level asked for that does not load ends the run here, not in an empty arena.
    if (options.level)
        if (auto checked = app::MissionLauncher::check(*options.level); !checked) return fail(checked.error());
    if (options.character) platform::PreferenceStore::instance().setString("Character", *options.character);
    if (replayed) replay::ReplaySettings::apply(*replayed);
    if (script) engine.addSystem(std::make_unique<app::InputScriptPlayer>(std::move(*script)));
    app::InputRecorder* recorder = nullptr;
    if (options.recordInput) {
        auto made = std::make_unique<app::InputRecorder>(*options.recordInput);
        if (!made->ok())
            return fail("--record-input " + engine::quote(options.recordInput->string()) + ": " + made->error());
        recorder = made.get();
        engine.addSystem(std::move(made));
    }
    if (replayed) {
        engine.addSystem(std::make_unique<replay::ReplayPlayback>(*replayed));
        // The player's keys would play another run: in a window only the window's own events
        // reach the game, and Escape closes it.
        renderer.value()->setEventFilter([&engine](const SDL_Event& e) {
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) engine.requestQuit(0);
            return replay::ReplayWatch::windowsOwn(e);
        });
    }
    // Every mission played keeps its replay in the data folder (a replay played is not kept again).
    replay::ReplayRecorder* replays = nullptr;
    if (!replayed) {
        const int rate = engine.time().targetFrameRate() > 0 ? engine.time().targetFrameRate() : 30;
        const float frameTime = options.headless ? options.dt : app::FramePacer(rate).frameTime();
        replays = &engine.addSystem(std::make_unique<replay::ReplayRecorder>(
            std::make_unique<replay::ReplayStore>(dataDir / "replays"), config.seed, frameTime));
        // The end panel offers the replay just kept, to watch in the game.
        replay::ReplayWatch::install(engine);
    }
    if (options.bot) engine.addSystem(std::make_unique<app::PlayerBot>(config.seed));
    app::RunReferee* referee = nullptr;
    if (options.report || options.stallSeconds > 0.0f || options.untilDecided) {
        auto made = std::make_unique<app::RunReferee>(options.stallSeconds, options.untilDecided);
        referee = made.get();
        engine.addSystem(std::move(made));
    }
    if (options.level) {
        // The mission is asked for first, so it comes in at once as the start-up scene's menu
        // does (no overlay yet to hold it); the start-up work is done before it arrives, so it
        // plays as one reached through the menus: defaults, deployments, music and sound.
        if (auto started = app::MissionLauncher::start(
                *options.level, options.practice || (replayed && replayed->practice != replay::ReplayFile::Practice::None),
                replayed ? replayed->daily : std::string()); !started)
            return fail(started.error());
        if (auto prepared = hivebreak::StartUp::prepare(); !prepared) return fail(prepared.error());
    } else if (options.scene && static_cast<std::size_t>(*options.scene) >= table.value().size()) {
        return fail("--scene " + std::to_string(*options.scene) + ": the scene table has scenes 0 to " +
                    std::to_string(static_cast<int>(table.value().size()) - 1));
    } else if (options.scene && *options.scene != 0) {
        // A scene looked at on its own still gets what the start-up gives every scene after it;
        // it comes in at the end of the first frame, once the start-up has chosen the language.
        if (auto prepared = hivebreak::StartUp::prepare(); !prepared) return fail(prepared.error());
        if (!engine.scenes().loadScene(*options.scene)) return fail("the scene cannot be loaded (see the log)");
    } else if (!engine.scenes().loadSceneNow(0)) {
        return fail("the first scene cannot be loaded (see the log)");
    }

    // Both modes run the same loop: headless with a fixed frame time, in a window paced to
    // real time (vertical sync is off; the pacer keeps the frames even).
    app::FramePacer pacer(engine.time().targetFrameRate() > 0 ? engine.time().targetFrameRate() : 30);
    const float dt = options.headless || replayed ? options.dt : pacer.frameTime();
    std::int64_t frames = 0;
    while (!engine.quitRequested() && (!options.frames || frames < *options.frames)) {
        int due = options.headless ? 1 : pacer.waitForNextFrame(engine.time().pace());
        // A replay rewinding runs whole frames nobody sees first, a slice of real time's worth,
        // so the window stays live and the presented frame shows how far it got.
        if (engine.unseenFramesAsked())
            frames += engine.runUnseen(dt, replay::ReplayWatch::kRewindSlice,
                                       options.frames ? static_cast<int>(std::min<std::int64_t>(*options.frames - frames, INT_MAX)) : INT_MAX);
        for (int i = 0; i < due && !engine.quitRequested() && (!options.frames || frames < *options.frames); ++i) {
            engine.tick(dt);
            ++frames;
        }
    }
    // Every result asked for is written that can be; any that cannot makes the exit status 1.
    int code = engine.exitCode();
    if (options.screenshot)
        if (auto saved = renderer.value()->saveScreenshot(*options.screenshot); !saved)
            code = fail(saved.error().describe());
    if (options.report)
        if (auto written = app::MissionReport::write(*options.report, config.seed, referee); !written)
            code = fail(written.error());
    if (replays)
        if (std::string why = replays->finishWriting(); !why.empty()) Log::warning("the replay was not kept: " + why);
    if (recorder && !recorder->ok())
        code = fail("--record-input " + engine::quote(options.recordInput->string()) + ": " + recorder->error());
    // The store has said why on the terminal; progress that did not reach the disk is a failure.
    if (!platform::PreferenceStore::instance().save() && code == 0) code = 1;
    return code;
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
