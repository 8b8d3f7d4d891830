// Audio: rendering every clip, and what starting music costs a mission frame when a device
// really mixes (SDL_mixer on SDL's dummy driver, drawing headless).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "RunningMission.h"
#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/SoundClip.h"
#include "mission/ChallengeManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using hivebreak::AudioManager;

// What rendering costs wherever it runs: every effect, every track.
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

BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAllMusic)->Unit(benchmark::kMillisecond)->Iterations(2);

// The game as `hivebreak` runs it, but drawing headless and mixing on SDL's dummy audio
// driver.
struct MixingMission : hbbench::RunningMission {
    explicit MixingMission(const std::string& level, bool start = true) : RunningMission(level, start, Sound::mixing) {}
};

// Tracks the mission has not played; each iteration loads a fresh, unheard copy of one.
constexpr const char* kTracks[] = {"Music/Boss", "Music/City",    "Music/Desert", "Music/Ending",
                                   "Music/Space", "Music/MainMenu", "Music/Victory", "Music/Defeat"};

// The measured frame, on its own so that callgrind can count just it:
//   valgrind --tool=callgrind --separate-threads=yes --toggle-collect='*measuredFrame*'
//            build/bench/hb_bench --benchmark_filter=MissionFrame
[[gnu::noinline]] void measuredFrame(MixingMission& m, AudioManager& audio, const AudioManager::Clip* newTrack) {
    if (newTrack) audio.PlayMusic(*newTrack);
    m.tick();
}

// The game's frame pace: frames are paced by sleeping, as the game's frame pacer does, so the
// measured frame follows an idle thread in both cases.
void pacedTick(MixingMission& m) {
    std::this_thread::sleep_for(std::chrono::microseconds(33333));
    m.tick();
}

// One mission frame, either a normal one or one in which the music changes to a track not
// heard before. Both do the same untimed work around the frame: let the last track's samples
// finish wherever they are made, run two paced frames so it starts, load the next track and
// wait for the measured frame's turn.
void missionFrame(benchmark::State& state, bool newTrack) {
    MixingMission m("Mayan/00");
    AudioManager* audio = AudioManager::instance();
    if (!m.manager || !audio) return state.SkipWithError("the mission did not start");
    if (!m.mixes()) return state.SkipWithError("no mixing device (SDL's dummy audio driver)");
    std::shared_ptr<engine::audio::SoundClip> last;
    std::size_t next = 0;
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        while (last && !last->rendered()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pacedTick(m);
        pacedTick(m);
        const char* path = kTracks[next++ % std::size(kTracks)];
        auto clip = engine::audio::SoundClip::load(path, m.engine->resources());
        if (!clip) return state.SkipWithError(clip.error().describe().c_str());
        if (newTrack) last = clip.value();
        AudioManager::Clip track(clip.value(), path);
        std::this_thread::sleep_for(std::chrono::microseconds(33333));
        state.ResumeTiming();
        auto t0 = Clock::now();
        measuredFrame(m, *audio, newTrack ? &track : nullptr);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    state.counters["worst_ms"] = worst;
}

void BM_MissionFrameWithSound(benchmark::State& state) { missionFrame(state, false); }
void BM_MissionFrameStartingANewTrack(benchmark::State& state) { missionFrame(state, true); }

BENCHMARK(BM_MissionFrameWithSound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_MissionFrameStartingANewTrack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// Start-up to the end of the first mission's first frame with a mixing device: the frame
// after the level is made, in which its song starts.
void BM_StartToFirstMissionFrameWithSound(benchmark::State& state) {
    for (auto _ : state) {
        auto m = std::make_unique<MixingMission>("Mayan/00", false);
        if (!m->manager) state.SkipWithError("the first mission did not load");
        m->tick();
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstMissionFrameWithSound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
