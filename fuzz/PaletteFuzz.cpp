// The shared palette: any bytes as a .palette file, read through a sheet that names it, as
// every real sheet names Sprites/Palette. Errors, never a crash.
#include "FuzzSupport.h"

#include "engine/Resources.h"
#include "engine/render/SpriteSheetLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path& root = hbfuzz::scratch();
    hbfuzz::writeFile(root / "Sprites/Palette.palette", text);
    engine::Resources resources(root);
    // The smallest sheet that reads the palette: it stands or falls by the palette alone.
    static const std::string sheet =
        "size 4 1\n"
        "palette Sprites/Palette\n"
        "state Idle\n"
        "frame\n"
        "....\n";
    (void)engine::render::SpriteSheetLoader::parse(sheet, "Sprites/Fuzz.sprite", &resources);
    return 0;
}
