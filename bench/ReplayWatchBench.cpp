// What a player waits before a death recap shows: the recorded death in Mayan/01 (about 3,000
// frames before its last five seconds) run unseen in the slices the main loop gives it, and
// the same frames drawn, as they would cost without unseen frames. One iteration is one rewind.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "app/SceneTableLoader.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayWatch.h"

namespace {

constexpr float kFrameTime = 1.0f / 30.0f;

// The recorded death played to its decision, as the game keeps it, with a watch installed.
struct PlayedDeath {
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    hivebreak::LocalRecords::Installation records{std::make_unique<hivebreak::LocalRecords>()};
    std::unique_ptr<engine::Engine> engine;
    replay::ReplayRecorder* recorder = nullptr;
    replay::ReplayWatch* watch = nullptr;

    PlayedDeath() {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = 1234;
        engine = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        options.noRender = true;
        if (!app::Subsystems::install(*engine, options, std::filesystem::temp_directory_path())) return;
        auto table = app::SceneTableLoader::load(engine->resources());
        if (!table) return;
        engine->scenes().setTable(table.value());
        auto script = app::InputScript::load(std::filesystem::path(HB_SOURCE_ASSET_DIR) / "../tests/data/scripts/Mayan01.txt");
        if (!script) return;
        engine->addSystem(std::make_unique<app::InputScriptPlayer>(std::move(script.value())));
        recorder = &engine->addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, kFrameTime));
        watch = &replay::ReplayWatch::install(*engine);
        if (!app::MissionLauncher::start("Mayan/01") || !hivebreak::StartUp::prepare()) return;
        for (int f = 0; f < 30 * 300 && !recorder->last(); ++f) engine->tick(kFrameTime);
        // On to the end panel, as a player presses the control there.
        for (int f = 0; f < 90; ++f) engine->tick(kFrameTime);
    }
    ~PlayedDeath() { engine::Log::setEchoToStderr(true); }
};

// Arg: drawn (0: unseen slices, as the game rewinds; 1: every frame drawn).
void BM_RecapRewind(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<PlayedDeath>();
        if (!run->recorder || !run->recorder->last()) {
            state.SkipWithError("the recorded death did not play");
            return;
        }
        const replay::ReplayFile kept = *run->recorder->last();
        engine::Engine& e = *run->engine;
        e.system<engine::render::Renderer>()->setDrawEachFrame(true);
        if (!run->watch->begin(kept, replay::ReplayWatch::recapFrame(kept), {hivebreak::Scenes::MayanSelection})) {
            state.SkipWithError("the watch did not begin");
            return;
        }
        const std::int64_t before = e.time().frameCount();
        state.ResumeTiming();
        while (run->watch->rewinding()) {
            if (drawn) {
                e.tick(kFrameTime);
            } else {
                e.runUnseen(kFrameTime, replay::ReplayWatch::kRewindSlice, INT_MAX);
                e.tick(kFrameTime); // the presented frame
            }
        }
        state.PauseTiming();
        frames += e.time().frameCount() - before;
        if (!run->watch->watching() || !run->watch->playback() ||
            run->watch->playback()->missionFrame() + 1 < replay::ReplayWatch::recapFrame(kept)) {
            state.SkipWithError("the rewind stopped short");
            return;
        }
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecapRewind)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
