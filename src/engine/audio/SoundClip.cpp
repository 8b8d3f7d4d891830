/*
 * Turns an asset's JSON into a clip and, on first demand, into 16-bit samples. load() and parse()
 * differ in where the text comes from and meet in fromJson(), which picks score or recipe and
 * builds a clip if the parser recorded no error. Rendering is put off until samples() is called,
 * by whichever thread comes first; rendered_ tells the others that samples_ can be read.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"

namespace engine::audio {

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

SoundClip::SoundClip(std::string name, SoundRecipe recipe) : name_(std::move(name)), source_(std::move(recipe)) {}

// source_ is declared after loops_, so score.loop is read before the score is moved away; the
// class has to keep that order.
SoundClip::SoundClip(std::string name, MusicScore score)
    : name_(std::move(name)), loops_(score.loop), source_(std::move(score)) {}

SoundClip::SoundClip(std::string name, std::vector<std::int16_t> samples, bool loops)
    : name_(std::move(name)), loops_(loops), rendered_(true), samples_(std::move(samples)) {}

const std::vector<std::int16_t>& SoundClip::samples() const {
    if (!rendered()) {
        std::call_once(renderOnce_, [this] {
            // The limits keep a loaded clip to tens of megabytes; should even that not be had,
            // the clip is silent rather than the game gone (this may run on the render worker).
            try {
                if (auto* r = std::get_if<SoundRecipe>(&source_)) samples_ = toPcm16(r->render());
                else if (auto* m = std::get_if<MusicScore>(&source_)) samples_ = toPcm16(m->render());
            } catch (const std::bad_alloc&) {
                samples_ = {};
                Log::error("sound '" + name_ + "': out of memory while rendering it; it stays silent");
            }
            // Set even after a failed render, or music waiting on rendered() would wait for ever.
            // The release pairs with the acquire in rendered(): a thread that sees true also sees
            // the finished samples_.
            rendered_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

Result<std::shared_ptr<SoundClip>> SoundClip::fromJson(const Json& json, const std::string& path) {
    LoadContext ctx(path, nullptr);
    // Without a slash, rfind() gives npos and adding 1 wraps to 0, so the whole path is the name.
    std::string name = path.substr(path.rfind('/') + 1);
    std::shared_ptr<SoundClip> clip;
    // Anything but an object goes to the recipe parser, which reports the wrong type.
    if (json.is_object() && json.contains("voices")) {
        MusicScore score = MusicScore::parse(json, ctx);
        if (!ctx.failed()) clip = std::make_shared<SoundClip>(name, std::move(score));
    } else {
        SoundRecipe recipe = SoundRecipe::parse(json, ctx);
        if (!ctx.failed()) clip = std::make_shared<SoundClip>(name, std::move(recipe));
    }
    if (ctx.failed()) return ctx.summary();
    return clip;
}

// A loader reports running out of memory as a load error, never by an exception.
Result<std::shared_ptr<SoundClip>> SoundClip::load(const std::string& path, Resources& resources) {
    try {
        auto file = resources.fileFor(path, ".json");
        if (!file) return file.error();
        auto json = readJsonFile(file.value(), path);
        if (!json) return json.error();
        return fromJson(json.value(), path);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(path);
    }
}

Result<std::shared_ptr<SoundClip>> SoundClip::parse(std::string_view text, const std::string& path) {
    try {
        auto json = parseJson(text, path);
        if (!json) return json.error();
        return fromJson(json.value(), path);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(path);
    }
}

} // namespace engine::audio
