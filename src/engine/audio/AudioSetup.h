#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace engine {
class Engine;
class Resources;
} // namespace engine

namespace engine::audio {

// Start-up and tools of the audio side, called by the app.
class AudioSetup {
public:
    // Registers the SoundClip loader with `engine.resources()` and installs the audio system:
    // SDL_mixer on the default device unless `headless`, behind a RenderAheadDevice that
    // renders each clip on a worker as it loads; when no device opens, the null device, with
    // one log line saying why. The game never fails to start for want of sound.
    static void install(Engine& engine, bool headless);
    // Registers the SoundClip loader only (for tools and tests that load templates with sounds).
    static void registerLoaders(Resources& resources);

    // Every clip under assets/Sounds and every track under assets/Music, as asset paths, sorted.
    static std::vector<std::string> allClipPaths(const Resources& resources);
    // Writes each of allClipPaths() to `folder`/<path>.wav (folders made as needed). Returns
    // the number written, or the first error (a clip that does not load, a file not written).
    static Result<int> exportAll(Resources& resources, const std::filesystem::path& folder);
};

} // namespace engine::audio
