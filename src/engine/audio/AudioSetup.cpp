/*
 * Connects audio to the engine at start-up and provides the tools that list clips and write them
 * out as WAV files. install() registers a loader that also passes each loaded clip to the current
 * device, then chooses a device and puts it into the audio system. exportAll() walks the sorted
 * paths from allClipPaths(), loading and writing one clip at a time.
 */
#include "engine/audio/AudioSetup.h"

#include <algorithm>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/RenderAheadDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/WavFile.h"

namespace engine::audio {

void AudioSetup::registerLoaders(Resources& resources) {
    resources.registerLoader<SoundClip>(&SoundClip::load);
}

void AudioSetup::install(Engine& engine, bool headless) {
    // Every clip a scene brings is handed to the device as it loads, to be rendered ahead.
    Engine* owner = &engine;
    engine.resources().registerLoader<SoundClip>([owner](const std::string& path, Resources& resources) {
        auto clip = SoundClip::load(path, resources);
        if (clip)
            if (auto* audio = owner->system<AudioSystem>()) audio->device().prepare(clip.value());
        return clip;
    });
    std::unique_ptr<AudioDevice> device;
    if (!headless) {
        std::string why;
        if (auto mixer = MixerAudioDevice::open(why)) device = std::make_unique<RenderAheadDevice>(std::move(mixer));
        else Log::warning("no audio device (" + why + "): playing without sound");
    }
    if (!device) device = std::make_unique<NullAudioDevice>();
    // AudioSystem::instance() may already have made a system with a null device; that system is
    // kept and only its device changes.
    if (auto* existing = engine.system<AudioSystem>()) existing->setDevice(std::move(device));
    else engine.addSystem(std::make_unique<AudioSystem>(std::move(device)));
}

std::vector<std::string> AudioSetup::allClipPaths(const Resources& resources) {
    std::vector<std::string> paths;
    for (const char* top : {"Sounds", "Music"}) {
        std::error_code ec;
        std::filesystem::path dir = resources.root() / top;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        // The error_code overloads end the walk on a file system error instead of throwing,
        // keeping the paths found so far.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::filesystem::path rel = it->path().lexically_relative(resources.root());
            // Asset paths carry no extension and use forward slashes: Sounds/ui/click.json becomes
            // Sounds/ui/click.
            rel.replace_extension();
            paths.push_back(rel.generic_string());
        }
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

Result<int> AudioSetup::exportAll(Resources& resources, const std::filesystem::path& folder) {
    int written = 0;
    for (const std::string& path : allClipPaths(resources)) {
        auto clip = resources.load<SoundClip>(path);
        // The first failure ends the export; files written before it stay in the folder.
        if (!clip) return clip.error();
        std::filesystem::path file = folder / (path + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return LoadError{file.string(), "", "cannot make the folder: " + ec.message()};
        std::string why = writeWav(file, clip.value()->samples(), kSampleRate);
        if (!why.empty()) return LoadError{file.string(), "", why};
        ++written;
    }
    return written;
}

} // namespace engine::audio
