// Load cost of the largest real data files: our JSON reading (which first checks the nesting
// depth) against the bare parser on the same text, and a sprite sheet read from its text.
//
// Wall time is noisy on a shared machine; the stable figure is callgrind's instruction count,
// both sides in one run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/render/SpriteSheetLoader.h"

namespace {

std::string asset(const std::string& path) {
    std::ifstream in(std::string(HB_SOURCE_ASSET_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& interfaceText() {
    static const std::string text = asset("Prefabs/Mission/Interface.json");
    return text;
}

void BM_JsonOurs(benchmark::State& state) {
    for (auto _ : state) {
        auto json = engine::parseJson(interfaceText(), "Interface.json");
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * interfaceText().size()));
}
BENCHMARK(BM_JsonOurs);

void BM_JsonBare(benchmark::State& state) {
    for (auto _ : state) {
        auto json = engine::Json::parse(interfaceText().begin(), interfaceText().end(), nullptr, true, true);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * interfaceText().size()));
}
BENCHMARK(BM_JsonBare);

// The largest sheet, with its shared palette read from the assets.
void BM_SpriteSheet(benchmark::State& state) {
    static const std::string text = asset("Sprites/Backgrounds/Jungle.sprite");
    engine::Resources resources(HB_SOURCE_ASSET_DIR);
    for (auto _ : state) {
        auto sheet = engine::render::SpriteSheetLoader::parse(text, "Jungle.sprite", &resources);
        benchmark::DoNotOptimize(sheet);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SpriteSheet);

} // namespace
