#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Result.h"

namespace app {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    // No window and no audio device; the frame time is fixed.
    bool headless = false;
    // Headless only: the frame runs everything but drawing (pictures are drawn when asked for).
    bool noRender = false;
    // Run this many frames, then exit 0.
    std::optional<std::int64_t> frames;
    // Fixed seed of the random source.
    std::optional<std::uint64_t> seed;
    // Where preferences and logs live.
    std::optional<std::filesystem::path> dataDir;
    // Fixed frame time when headless, seconds.
    float dt = 1.0f / 30.0f;
    // Window mode asked for; neither: the window opens windowed.
    bool windowed = false;
    bool fullscreen = false;
    // Window size in reference views (640 x 360 each), 1..8; also the size factor of
    // exported sprite sheets.
    std::optional<int> scale;
    // The window's size in pixels (headless: the screen's), width and height; its shape is
    // the screen's shape (engine::render::Screen).
    std::optional<std::pair<int, int>> windowSize;
    // Write the last frame to this PNG file before exiting.
    std::optional<std::filesystem::path> screenshot;
    // Write every sprite sheet to PNG files in this folder, then exit.
    std::optional<std::filesystem::path> exportSprites;
    // Write every sound and music track to WAV files in this folder, then exit.
    std::optional<std::filesystem::path> exportAudio;
    // Start this mission at once ("Mayan/00"), skipping the menus.
    std::optional<std::string> level;
    // With `level`: play it as practice (nothing spent, counted or unlocked; the timer shows).
    bool practice = false;
    // Open this scene of the table first, not scene 0 (tools/screens looks at every scene).
    std::optional<int> scene;
    // Play as this character ("Lillith", "Commando", ...); stored as the chosen character.
    std::optional<std::string> character;
    // Feed this input script (docs/command-line.md) frame by frame.
    std::optional<std::filesystem::path> inputScript;
    // Write a JSON summary of the mission to this file at exit.
    std::optional<std::filesystem::path> report;
    // Write the mission controls used in this run as an input script.
    std::optional<std::filesystem::path> recordInput;
    // Play this replay (docs/data-formats.md) with its own level, seed and character.
    std::optional<std::filesystem::path> replay;
    // The built-in player bot plays.
    bool bot = false;
    // End the run after this many simulated seconds in which the mission made no progress
    // (no hit, no kill), and report it as stalled; 0: never.
    float stallSeconds = 0.0f;
    // End the run two seconds after the mission is decided.
    bool untilDecided = false;
    // Every log line also goes to the terminal (by default only warnings and errors do).
    bool verbose = false;
};

// The sides --window-size accepts, pixels.
inline constexpr int kMinWindowSide = 120;
inline constexpr int kMaxWindowSide = 16384;

// The characters a player can be, by their stored names.
inline constexpr const char* kCharacterNames[] = {"Lillith", "Commando", "Robot", "Alien", "Colonel", "Scientist"};

// A command line that cannot be run: the one line to show before the usage.
struct UsageError {
    std::string message;
};

// Reads the arguments (without the program name).
engine::Result<Options, UsageError> parseCommandLine(const std::vector<std::string>& args);
// The usage text, one option per line.
std::string usageText();
// The first file the run would write (--report, --record-input, --screenshot) that cannot be
// written, as one line naming the option, the file and the reason; empty when all can be.
// Checked before the run starts, so that its results are not lost at the end.
std::string destinationProblem(const Options& options);

} // namespace app
