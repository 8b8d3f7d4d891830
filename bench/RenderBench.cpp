// Drawing cost on SDL's software renderer: 2,000 tile sprites a frame through our renderer
// (scene walk, sorting, culling, tints) against a bare SDL loop copying the same quads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace {

constexpr int kSprites = 2000;

struct Quad {
    int x, y;
};

std::vector<Quad> quads() {
    std::vector<Quad> out;
    engine::Random random(99);
    for (int i = 0; i < kSprites; ++i) out.push_back({random.range(0, 628), random.range(0, 348)});
    return out;
}

// An engine with a headless renderer and a scene of kSprites tiles at the quads' places.
struct RendererScene {
    std::unique_ptr<engine::Engine> engine;
    engine::render::Renderer* renderer = nullptr;

    RendererScene() {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        engine = std::make_unique<engine::Engine>(config);
        renderer = engine::render::RenderSetup::installHeadless(*engine).value();
        auto& cam = engine->createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<engine::render::Camera>();
        auto sheet = engine->resources().load<engine::render::SpriteSheet>("Sprites/Test/Tiles").value();
        for (const Quad& q : quads()) {
            auto& o = engine->createObject("Tile");
            // The sheet's pivot is its centre: place it so the quad's top-left matches.
            o.transform().setPosition({q.x + 6.0f - 320.0f, 180.0f - (q.y + 6.0f), 0.0f});
            o.addComponent<engine::render::Sprite>()->image = {sheet, "Sprites/Test/Tiles"};
        }
        renderer->drawFrame();
    }
};

// A bare SDL software renderer copying one 12 x 12 texture to the same places.
struct BareScene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<Quad> places = quads();

    BareScene() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 12, 24);
        std::vector<std::uint32_t> pixels(12 * 24, 0x9c8a70ffu);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 12 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~BareScene() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame() {
        SDL_SetRenderDrawColor(renderer, 36, 32, 46, 255);
        SDL_RenderClear(renderer);
        SDL_Rect src{0, 0, 12, 12};
        for (const Quad& q : places) {
            SDL_Rect dst{q.x, q.y, 12, 12};
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_RenderCopy(renderer, texture, &src, &dst);
        }
        SDL_RenderFlush(renderer);
    }
};

void BM_RendererSprites(benchmark::State& state) {
    RendererScene scene;
    for (auto _ : state) scene.renderer->drawFrame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RendererSprites)->Unit(benchmark::kMillisecond);

void BM_BareSdlSprites(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BareSdlSprites)->Unit(benchmark::kMillisecond);

// Both loops in turn; the counter "ratio" is our frame time over the bare one (1 is free).
void BM_RendererOverBareRatio(benchmark::State& state) {
    RendererScene ours;
    BareScene bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bareTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.renderer->drawFrame();
        auto t1 = Clock::now();
        bare.frame();
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        bareTime += t2 - t1;
    }
    state.counters["ratio"] = bareTime.count() > 0 ? static_cast<double>(oursTime.count()) / static_cast<double>(bareTime.count()) : 0.0;
}
BENCHMARK(BM_RendererOverBareRatio)->Unit(benchmark::kMillisecond);

} // namespace
