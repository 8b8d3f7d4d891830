// The sprite format: any bytes as a .sprite file. The loader must report errors, never
// crash or run out of memory; a sheet it accepts must hold together (every frame inside the
// pixels, every state's frames inside the sheet).
#include "FuzzSupport.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/render/SpriteSheetLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    // The real assets, so `palette Sprites/Palette` lines read the game's palette.
    engine::Resources resources(hbfuzz::kAssets);
    auto sheet = engine::render::SpriteSheetLoader::parse(text, "Sprites/Fuzz.sprite", &resources);
    if (!sheet) return 0;
    const engine::render::SpriteSheet& s = *sheet.value();
    hbfuzz::expect(s.frameWidth() >= 1 && s.frameHeight() >= 1, "frames have a size");
    const std::size_t area = static_cast<std::size_t>(s.pixelWidth()) * static_cast<std::size_t>(s.pixelHeight());
    hbfuzz::expect(s.pixels().size() == area, "the pixels fill the sheet");
    hbfuzz::expect(!s.states().empty() && !s.frames().empty(), "a sheet has a state and a frame");
    for (const auto& f : s.frames()) {
        hbfuzz::expect(f.rect.x >= 0 && f.rect.y >= 0 && f.rect.x + f.rect.w <= s.pixelWidth() &&
                           f.rect.y + f.rect.h <= s.pixelHeight(),
                       "every frame lies inside the sheet");
        hbfuzz::expect(std::isfinite(f.duration) && f.duration > 0.0f, "frames show for a positive time");
    }
    for (const auto& st : s.states()) {
        const std::size_t end = static_cast<std::size_t>(st.firstFrame) + static_cast<std::size_t>(st.frameCount);
        hbfuzz::expect(st.frameCount >= 1 && st.firstFrame >= 0 && end <= s.frames().size(),
                       "every state's frames are in the sheet");
        hbfuzz::expect(s.state(st.name) != nullptr, "every state is found by its name");
    }
    return 0;
}
