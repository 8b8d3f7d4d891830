// What keeping a replay costs at a mission's end: the main thread only turns it into text;
// the store's write (temp file, sync, rename, pruning) runs off the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"

namespace {

// A replay with `lines` control lines (the recorded jungle runs have 50 to 1,700).
replay::ReplayFile replayOf(int lines) {
    replay::ReplayFile r;
    r.version = "bench";
    r.level = "Mayan/03";
    r.randomState = {1, 2, 3, 4};
    r.character = "Lillith";
    r.cleared = true;
    for (int i = 0; i < lines; ++i) r.events += std::to_string(3 + i * 2) + (i % 2 ? " release left\n" : " press left\n");
    return r;
}

// The main thread's share: the text of the replay.
void BM_ReplayText(benchmark::State& state) {
    const auto r = replayOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(r.text());
}
BENCHMARK(BM_ReplayText)->Arg(1700)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The writer thread's share: one replay kept among twenty recent ones and a best.
void BM_ReplayKeep(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "hb-replay-bench";
    std::filesystem::remove_all(folder);
    replay::ReplayStore store(folder);
    auto r = replayOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        r.seconds += 1.0;
        benchmark::DoNotOptimize(store.keep(r).ok());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplayKeep)->Arg(1700)->Unit(benchmark::kMicrosecond);

} // namespace
