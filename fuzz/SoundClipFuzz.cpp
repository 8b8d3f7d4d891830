// Sound recipes and music scores: any bytes as a clip file, loaded as the game loads one and
// rendered, as the game renders it before its first play. Built twice: once into
// assets/Sounds (recipes) and once into assets/Music (scores), so each has its own corpus.
// The loader must report errors, never crash; what it accepts must render in bounded memory.
#include "FuzzSupport.h"

#include "engine/Resources.h"
#include "engine/audio/SoundClip.h"

#ifndef HB_FUZZ_CLIP_FOLDER
#error "HB_FUZZ_CLIP_FOLDER names the clip's folder: Sounds or Music"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path& root = hbfuzz::scratch();
    const std::string path = HB_FUZZ_CLIP_FOLDER "/Fuzz";
    hbfuzz::writeFile(root / (path + ".json"), text);
    engine::Resources resources(root);
    auto clip = engine::audio::SoundClip::load(path, resources);
    if (!clip) return 0;
    (void)clip.value()->samples();
    return 0;
}
