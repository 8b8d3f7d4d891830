#pragma once
// What every loader fuzz target shares: a quiet log, the input as text, a scratch folder of
// the process's own for loaders that only read files, and a way to stop on a broken promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hbfuzz {

// The game's real assets folder (read only: nothing here ever writes to it).
inline const std::filesystem::path kAssets = HB_SOURCE_ASSET_DIR;

// Settings of an engine on the assets folder `assets`, with the seed the recorded runs use.
inline engine::EngineConfig engineOn(const std::filesystem::path& assets) {
    engine::EngineConfig config;
    config.assetRoot = assets;
    config.seed = 1234;
    return config;
}

// The fuzzer's input as text, with the log kept off the terminal: a loader that reports an
// error is doing its job, and thousands of those lines would bury the one that matters.
// HBFUZZ_LOG=1 keeps the log on, to see why one input is refused.
inline std::string_view input(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        const char* log = std::getenv("HBFUZZ_LOG");
        if (!log || std::string_view(log) != "1") engine::Log::setEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

// The folder where targets write the files their loaders read: $HBFUZZ_SCRATCH when set (the
// run script gives each target a fixed one, since the path ends up in comparisons the fuzzer
// learns from, and a random one would make runs differ), else a folder of this process's own
// under $TMPDIR, removed at a normal exit. Parallel jobs need folders of their own.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        if (const char* fixed = std::getenv("HBFUZZ_SCRATCH"); fixed && *fixed) {
            std::filesystem::create_directories(fixed, ec);
            return std::filesystem::absolute(fixed, ec);
        }
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "hbfuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("hbfuzz: cannot make a scratch folder");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Writes `bytes` as `file` (its folder made as needed); the fuzzer stops if it cannot.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "hbfuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}

// Removes everything inside `folder` (what the last input left behind) and keeps the folder.
inline void clearFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry, ec);
    std::filesystem::create_directories(folder, ec);
}

// A loader accepted data that breaks what the rest of the game counts on: a finding, like a
// crash. Prints the promise and aborts, so libFuzzer keeps the input.
[[noreturn]] inline void broken(std::string_view promise) {
    std::fprintf(stderr, "hbfuzz: broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

inline void expect(bool kept, std::string_view promise) {
    if (!kept) broken(promise);
}

} // namespace hbfuzz
