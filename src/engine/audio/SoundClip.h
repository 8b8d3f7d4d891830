#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Resources.h"
#include "engine/Result.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundRecipe.h"

namespace engine::audio {

// A sound asset: a sound recipe (assets/Sounds) or a music score (assets/Music), rendered to
// 16-bit mono PCM at kSampleRate the first time its samples are asked for, then kept.
// The recipe or score never changes after loading, so samples() and rendered() may be called
// from any thread (the clip renderer's worker renders ahead); the rest is main thread.
// Referenced from templates as AssetRef<SoundClip>.
class SoundClip {
public:
    SoundClip(std::string name, SoundRecipe recipe);
    SoundClip(std::string name, MusicScore score);
    // A clip of ready samples (tests, generated sounds); `loops` as for music.
    SoundClip(std::string name, std::vector<std::int16_t> samples, bool loops);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // Loader for Resources: reads assets/<path>.json; a file with "voices" is a music score,
    // any other a sound recipe. The clip's name is the last part of the path ("Jump"). A file
    // beyond the recipe's or score's limits is a load error; so is running out of memory.
    static Result<std::shared_ptr<SoundClip>> load(const std::string& path, Resources& resources);
    // As load(), from the file's text; `path` names the clip and its errors. Needs no engine
    // (fuzz targets, tools) and never throws.
    static Result<std::shared_ptr<SoundClip>> parse(std::string_view text, const std::string& path);

    // The clip's name (clips from different folders may share one).
    const std::string& name() const { return name_; }
    // True for music meant to repeat; effects and stingers play once even when asked to loop.
    bool loops() const { return loops_; }
    // True when the clip came from a music score.
    bool isMusic() const { return std::holds_alternative<MusicScore>(source_); }
    // The PCM samples, rendering them on the first call; a call made while another thread
    // renders them waits for it. Any thread. Out of memory, the clip stays empty (silent) and
    // the error is logged.
    const std::vector<std::int16_t>& samples() const;
    // True once the samples exist (then samples() returns at once). Any thread.
    bool rendered() const { return rendered_.load(std::memory_order_acquire); }
    // Length in seconds (renders the clip).
    float seconds() const { return static_cast<float>(samples().size()) / kSampleRate; }

private:
    static Result<std::shared_ptr<SoundClip>> fromJson(const Json& json, const std::string& path);

    std::string name_;
    bool loops_ = false;
    mutable std::once_flag renderOnce_;
    mutable std::atomic<bool> rendered_{false};
    mutable std::vector<std::int16_t> samples_;
    std::variant<std::monostate, SoundRecipe, MusicScore> source_;
};

// Converts float samples in -1..1 to 16-bit PCM (clamped).
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

} // namespace engine::audio
