// Cost of the runtime's hot paths: one frame over many objects, and pool take/return.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSetup.h"
#include "engine/ui/TextService.h"
#include "platform/GamepadInput.h"
#include "platform/TemplatePool.h"

namespace {

class Ticker : public engine::Component {
public:
    void onFrame() override { ++frames; }
    int frames = 0;
};
HB_COMPONENT(Ticker);

std::unique_ptr<engine::Engine> makeEngine() {
    engine::Log::setEchoToStderr(false);
    engine::EngineConfig config;
    config.assetRoot = HB_SOURCE_ASSET_DIR;
    return std::make_unique<engine::Engine>(config);
}

// One frame of a scene of N objects, each with one trivial frame hook.
void BM_FrameWithObjects(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < state.range(0); ++i) e->createObject("o").addComponent<Ticker>();
    e->tick(1.0f / 30.0f);
    for (auto _ : state) e->tick(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000);

// Taking a copy from a pool and giving it back (enabled and disabled hooks run each time).
void BM_PoolTakeAndReturn(benchmark::State& state) {
    auto e = makeEngine();
    auto root = engine::SceneObject::create("Shot");
    root->addComponent<Ticker>();
    root->adoptChild(engine::SceneObject::create("Trail"));
    engine::Template shot(root, "");
    platform::TemplatePool& pool = platform::TemplatePool::instance();
    pool.createPool(&shot, 64);
    for (auto _ : state) {
        engine::SceneObject* o = pool.take(&shot, {1, 2, 0}, {});
        pool.recycle(*o);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolTakeAndReturn);

// Many live copies at once: take a burst of 200, then return them all.
void BM_PoolBurst(benchmark::State& state) {
    auto e = makeEngine();
    auto root = engine::SceneObject::create("Shot");
    root->addComponent<Ticker>();
    engine::Template shot(root, "");
    platform::TemplatePool& pool = platform::TemplatePool::instance();
    pool.createPool(&shot, 200);
    std::vector<engine::SceneObject*> live;
    live.reserve(200);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) live.push_back(pool.take(&shot, {}, {}));
        for (auto* o : live) pool.recycle(*o);
        live.clear();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PoolBurst);

// Reaching engine systems the way components do every frame, with the systems a game run
// installs, in its order: four lookups an iteration, early and late in the list.
void BM_SystemLookup(benchmark::State& state) {
    auto e = makeEngine();
    engine::input::Input::instance();
    platform::GamepadInput::instance();
    engine::render::RenderSetup::installNull(*e);
    engine::physics::Physics2D::instance();
    engine::audio::AudioSetup::install(*e, true);
    engine::ui::TextService::instance();
    platform::TemplatePool::instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&engine::input::Input::instance());
        benchmark::DoNotOptimize(&engine::physics::Physics2D::instance());
        benchmark::DoNotOptimize(&engine::audio::AudioSystem::instance());
        benchmark::DoNotOptimize(&platform::TemplatePool::instance());
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_SystemLookup);

} // namespace
