// Drawing cost on SDL's software renderer: a character sprite drawn through our renderer
// (scene walk, sorting, culling, tints, textures per sheet) against the fastest plain SDL
// drawing of the same quads (a texture in the target's own format, one copy per quad; a
// mirrored character is a copy of a mirrored texture), plain and mirrored.
//
// Wall time is noisy on a shared machine; the stable figure is callgrind's instruction count,
// both sides in one run (see docs/renderer.md, "Speed").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace {

constexpr int kSprites = 200;
constexpr const char* kSheet = "Sprites/Characters/Commando";
const engine::Rgba kBackground = engine::Rgba::fromHex(0x24202e);

struct Quad {
    int x, y;
};

std::vector<Quad> quads() {
    std::vector<Quad> out;
    engine::Random random(99);
    for (int i = 0; i < kSprites; ++i) out.push_back({random.range(0, 620), random.range(0, 330)});
    return out;
}

engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetRoot = HB_SOURCE_ASSET_DIR;
    return c;
}

// An engine with a headless renderer, a camera and kSprites characters at the quads'
// places, facing left (the art's way) or mirrored.
struct EngineScene {
    std::unique_ptr<engine::Engine> engine;
    engine::render::Renderer* renderer = nullptr;

    explicit EngineScene(bool mirrored) {
        engine::Log::setEchoToStderr(false);
        engine = std::make_unique<engine::Engine>(config());
        renderer = engine::render::RenderSetup::installHeadless(*engine).value();
        auto& cam = engine->createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<engine::render::Camera>()->backgroundColor = kBackground;
        auto sheet = engine->resources().load<engine::render::SpriteSheet>(kSheet).value();
        const engine::Vec2 pivot = sheet->pivot();
        for (const Quad& q : quads()) {
            auto& o = engine->createObject("Character");
            // The pivot sits on the position: place it so the quad's top-left matches; a
            // mirrored quad turns about the pivot.
            const float px = mirrored ? sheet->frameWidth() - pivot.x : pivot.x;
            o.transform().setPosition({q.x + px - 320.0f, 180.0f - (q.y + pivot.y), 0.0f});
            if (mirrored) o.transform().setLocalScale({-1, 1, 1});
            o.addComponent<engine::render::Sprite>()->image = {sheet, kSheet};
        }
    }
};

// A bare SDL software renderer on a target like ours copying the character's first frame to
// the same places: the texture is uploaded once in the target's format, mirrored ahead for
// mirrored quads.
struct BareScene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect frame{};
    std::vector<Quad> places = quads();

    explicit BareScene(bool mirrored) {
        engine::Log::setEchoToStderr(false);
        engine::Engine loader(config());
        engine::render::RenderSetup::installLoaders(loader);
        auto sheet = loader.resources().load<engine::render::SpriteSheet>(kSheet).value();
        const int w = sheet->pixelWidth(), h = sheet->pixelHeight();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t rgba = sheet->pixel(mirrored ? w - 1 - x : x, y);
                pixels[static_cast<std::size_t>(y * w + x)] = (rgba >> 8) | (rgba << 24); // ARGB
            }
        const engine::render::PixelRect f = sheet->frame(0).rect;
        frame = {mirrored ? w - f.x - f.w : f.x, f.y, f.w, f.h};
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~BareScene() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;
};

// One bare quad, out of line so a profiler counts each (compare with Sprite::draw).
[[gnu::noinline]] void bareSprite(BareScene& s, const Quad& q) {
    SDL_Rect dst{q.x, q.y, s.frame.w, s.frame.h};
    SDL_RenderCopy(s.renderer, s.texture, &s.frame, &dst);
}

// One bare frame: clear to the camera's colour, every quad.
[[gnu::noinline]] void bareFrame(BareScene& s) {
    const engine::render::Color8 bg = engine::render::toColor8(kBackground);
    SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(s.renderer);
    for (const Quad& q : s.places) bareSprite(s, q);
    SDL_RenderFlush(s.renderer);
}

// One frame through our renderer.
[[gnu::noinline]] void engineFrame(EngineScene& s) { s.renderer->drawFrame(); }

void BM_RendererSprites(benchmark::State& state) {
    EngineScene scene(state.range(0) != 0);
    for (auto _ : state) engineFrame(scene);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RendererSprites)->ArgName("mirrored")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BareSdlSprites(benchmark::State& state) {
    BareScene scene(state.range(0) != 0);
    for (auto _ : state) bareFrame(scene);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BareSdlSprites)->ArgName("mirrored")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both in turn, one frame each per iteration; "ratio" is our frame time over the bare one
// (1 is free). Run under callgrind for the exact figures.
void BM_RendererOverBareRatio(benchmark::State& state) {
    EngineScene ours(state.range(0) != 0);
    BareScene bare(state.range(0) != 0);
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bareTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        engineFrame(ours);
        auto t1 = Clock::now();
        bareFrame(bare);
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        bareTime += t2 - t1;
    }
    state.counters["ratio"] = bareTime.count() > 0 ? static_cast<double>(oursTime.count()) / static_cast<double>(bareTime.count()) : 0.0;
}
BENCHMARK(BM_RendererOverBareRatio)->ArgName("mirrored")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The accessibility outline: the same characters on the enemies' layer, not ringed (0), ringed
// in yellow (1) or in white (2). A ringed sprite costs a second blended copy, from its sheet's
// outline texture made in the ring's colour: the two colours cost the same.
void BM_RendererOutlines(benchmark::State& state) {
    EngineScene scene(false);
    constexpr int kEnemyLayer = 10;
    scene.engine->forEachObject([](engine::SceneObject& o) { o.setLayer(kEnemyLayer); return true; }, true);
    if (state.range(0) != 0) scene.renderer->setLayerOutline(1u << kEnemyLayer, state.range(0) == 2 ? engine::Rgba::white() : engine::Rgba::fromHex(0xffff00));
    for (auto _ : state) engineFrame(scene);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RendererOutlines)->ArgName("ringed")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
