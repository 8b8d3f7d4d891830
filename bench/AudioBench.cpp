#include <benchmark/benchmark.h>

#include "engine/Resources.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/SoundClip.h"

namespace {

// Rendering is lazy, but a first shot or a scene's song pays for it: keep it well under a frame
// for effects and under a loading screen for music.
void renderAll(benchmark::State& state, const char* folder) {
    for (auto _ : state) {
        engine::Resources res(HB_SOURCE_ASSET_DIR);
        engine::audio::AudioSetup::registerLoaders(res);
        std::size_t samples = 0;
        for (const auto& path : engine::audio::AudioSetup::allClipPaths(res)) {
            if (path.rfind(folder, 0) != 0) continue;
            auto clip = res.load<engine::audio::SoundClip>(path);
            if (clip) samples += clip.value()->samples().size();
        }
        benchmark::DoNotOptimize(samples);
    }
}

void BM_RenderAllSounds(benchmark::State& state) { renderAll(state, "Sounds/"); }
void BM_RenderAllMusic(benchmark::State& state) { renderAll(state, "Music/"); }

} // namespace

BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAllMusic)->Unit(benchmark::kMillisecond)->Iterations(2);
