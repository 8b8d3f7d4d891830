// A busy mission, headless with the software renderer: the jungle's endless run held at 40
// enemies and 200 of the player's shots with their impacts and hit flashes, one frame at a
// time; and the time from start-up to the first frame of a mission.
#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RunningMission.h"
#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/render/Sprite.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"
#include "player/PlayerScript.h"

namespace {

using hbbench::RunningMission;
using hivebreak::ChallengeManager;

int countTagged(engine::Engine& e, std::string_view tag) { return static_cast<int>(e.findAllWithTag(tag).size()); }

constexpr int kBusyEnemies = 40;
constexpr int kBusyShots = 200;

// Tops the arena up to kBusyEnemies enemies and kBusyShots shots. The enemies are too tough
// to die, so the count holds while every hit still flashes them white; the character stays
// in its grace, so the run never ends.
void fill(RunningMission& m, const std::vector<std::shared_ptr<engine::Template>>& enemies,
          const std::shared_ptr<engine::Template>& shot) {
    if (auto* player = m.engine->findWithTag(hivebreak::tags::Player))
        if (auto* script = player->getComponent<hivebreak::PlayerScript>()) script->gracePeriod = true;
    auto& pools = platform::TemplatePool::instance();
    engine::Random& random = m.engine->random();
    for (int n = countTagged(*m.engine, hivebreak::tags::Enemy); n < kBusyEnemies; ++n) {
        const auto& t = enemies[static_cast<std::size_t>(n) % enemies.size()];
        pools.createPool(t.get(), 10);
        engine::Vec3 at{random.range(60.0f, 540.0f), random.range(40.0f, 280.0f), 0.0f};
        if (auto* o = pools.take(t.get(), at, {}))
            if (auto* life = o->getComponent<hivebreak::EnemyLife>()) life->lifePoints = 1e9f;
    }
    pools.createPool(shot.get(), kBusyShots);
    for (int n = countTagged(*m.engine, hivebreak::tags::PlayerAmmo); n < kBusyShots; ++n) {
        engine::Vec3 at{random.range(40.0f, 560.0f), random.range(30.0f, 290.0f), 0.0f};
        pools.take(shot.get(), at, {});
    }
}

// One measured frame, kept out of line so a profiler can count just these
// (valgrind --tool=callgrind --toggle-collect='*busyFrame*').
[[gnu::noinline]] void busyFrame(engine::Engine& engine) { engine.tick(1.0f / 30.0f); }

// A busy endless frame with the arena filled from the enemy templates `names`.
void busyEndless(benchmark::State& state, std::initializer_list<const char*> names) {
    RunningMission m("Mayan/Endless");
    if (!m.manager) {
        state.SkipWithError("the endless level did not load");
        return;
    }
    std::vector<std::shared_ptr<engine::Template>> enemies;
    for (const char* name : names)
        if (auto t = m.load(std::string("Prefabs/Enemies/") + name)) enemies.push_back(t);
    auto shot = m.load("Prefabs/Projectiles/Bullet");
    if (enemies.empty() || !shot) {
        state.SkipWithError("enemy or shot templates missing");
        return;
    }
    m.manager->maximumEnemies = 0; // the portals add nothing: the scene is what fill() makes
    // Two seconds of refilled play first: impacts, flashes and pools reach their steady state.
    for (int i = 0; i < 60; ++i) {
        fill(m, enemies, shot);
        m.engine->tick(1.0f / 30.0f);
    }
    int enemyCount = 0, shotCount = 0, spriteCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill(m, enemies, shot);
        enemyCount = countTagged(*m.engine, hivebreak::tags::Enemy);
        shotCount = countTagged(*m.engine, hivebreak::tags::PlayerAmmo);
        spriteCount = static_cast<int>(m.engine->findComponents<engine::render::Sprite>().size());
        state.ResumeTiming();
        busyFrame(*m.engine);
    }
    state.counters["enemies"] = enemyCount;
    state.counters["shots"] = shotCount;
    state.counters["sprites"] = spriteCount;
    // The game runs its logic and its drawing on one thread: one core of a 2-core machine
    // of this speed gives this many frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

void BM_BusyEndlessFrame(benchmark::State& state) {
    busyEndless(state, {"Flea", "Worm", "RedWorm", "Spider", "Scorpion", "BigBug"});
}
BENCHMARK(BM_BusyEndlessFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same crowd with the flyers and the woodlouse among the walkers: the hunter flies cast a
// sight line and log a line each frame.
void BM_BusyEndlessFrameWithFlyers(benchmark::State& state) {
    busyEndless(state, {"Flea", "Worm", "Spider", "Flying", "FlyingFollows", "Onis"});
}
BENCHMARK(BM_BusyEndlessFrameWithFlyers)->Unit(benchmark::kMillisecond)->UseRealTime();

// Engine, subsystems, scene table, the mission scene and its level, to the first frame drawn.
void BM_StartToFirstMissionFrame(benchmark::State& state) {
    for (auto _ : state) {
        RunningMission m("Mayan/00", false);
        if (!m.manager) state.SkipWithError("the first mission did not load");
        benchmark::DoNotOptimize(m.manager);
    }
}
BENCHMARK(BM_StartToFirstMissionFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
