// A bot run of the jungle's endless mission as `hivebreak --headless --bot --level
// Mayan/Endless --seed 4` plays it, from the level's first frame, drawn and with --no-render.
// One iteration is the whole run; `realTime` is game seconds simulated per wall second.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/MissionLauncher.h"
#include "app/PlayerBot.h"
#include "app/SceneTableLoader.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr std::uint64_t kSeed = 4; // the bot lives through the whole run on this seed
constexpr float kFrameTime = 1.0f / 30.0f;

// The systems in the order main() adds them, the bot last.
struct BotRun {
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    std::unique_ptr<engine::Engine> engine;
    bool started = false;

    explicit BotRun(bool draw) {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = kSeed;
        engine = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        options.noRender = !draw;
        if (!app::Subsystems::install(*engine, options, std::filesystem::temp_directory_path())) return;
        auto table = app::SceneTableLoader::load(engine->resources());
        if (!table) return;
        engine->scenes().setTable(table.value());
        engine->addSystem(std::make_unique<app::PlayerBot>(kSeed));
        started = app::MissionLauncher::start("Mayan/Endless").ok();
    }

    int kills() {
        auto* manager = hivebreak::ChallengeManager::find();
        return manager ? manager->totalKills : -1;
    }
};

// Args: drawn (0 or 1), game minutes.
void BM_BotEndlessRun(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = static_cast<int>(state.range(1)) * 60 * 30;
    int kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BotRun>(draw);
        if (!run->started) {
            state.SkipWithError("the endless mission did not start");
            return;
        }
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) run->engine->tick(kFrameTime);
        state.PauseTiming();
        kills = run->kills();
        run.reset();
        state.ResumeTiming();
    }
    const double played = static_cast<double>(frames) * static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["realTime"] = benchmark::Counter(played * kFrameTime, benchmark::Counter::kIsRate);
    state.counters["kills"] = kills;
}
// One game minute both ways (the same frames), and five minutes as the content checks run it.
BENCHMARK(BM_BotEndlessRun)->ArgNames({"drawn", "minutes"})->Args({1, 1})->Args({0, 1})->Args({0, 5})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
