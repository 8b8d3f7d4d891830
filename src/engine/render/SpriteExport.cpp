/*
 * Exports the sheets found under the sprite folder as PNG files. It first gathers asset paths from
 * disk, then loads each through Resources and hands its pixels to Screenshot, stopping at the
 * first sheet that fails to load or save.
 */
#include "engine/render/SpriteExport.h"

#include <algorithm>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheetLoader.h"

namespace engine::render {

Result<int> SpriteExport::exportAll(Resources& resources, const std::filesystem::path& folder, int scale) {
    namespace fs = std::filesystem;
    const fs::path sprites = resources.root() / "Sprites";
    std::error_code ec;
    if (!fs::is_directory(sprites, ec)) return LoadError{sprites.string(), "", "no sprite folder"};
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator it(sprites, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != SpriteSheetLoader::kExtension) continue;
        // The path loses the root and its extension: <root>/Sprites/a/b.sprite becomes
        // "Sprites/a/b", the form load() takes.
        fs::path rel = fs::relative(it->path(), resources.root(), ec);
        rel.replace_extension();
        paths.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting makes the order, and so the first error reported,
    // repeatable.
    std::sort(paths.begin(), paths.end());
    int written = 0;
    for (const std::string& path : paths) {
        auto sheet = resources.load<SpriteSheet>(path);
        // Pictures written before this error stay on disk.
        if (!sheet) return sheet.error();
        const SpriteSheet& s = *sheet.value();
        auto saved = Screenshot::savePixels(s.pixels(), s.pixelWidth(), s.pixelHeight(), folder / (path + ".png"), scale);
        if (!saved) return saved.error();
        ++written;
    }
    return written;
}

} // namespace engine::render
