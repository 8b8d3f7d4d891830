#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "engine/Result.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// Reads the text pixel-art format (docs/sprites.md): a size, a pivot, named colours with one
// character each, and states of frames written as rows of those characters.
class SpriteSheetLoader {
public:
    // Sheet asset files end with this; shared palette files with kPaletteExtension.
    static constexpr const char* kExtension = ".sprite";
    static constexpr const char* kPaletteExtension = ".palette";
    // Largest sheet or palette file read, bytes: room for a sheet of the largest size.
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

    // Reads a sheet from `text`; `file` names it in errors ("file: line 7: reason").
    // `palette` lines are read through `resources` (nullptr: they are errors). Any text gives
    // a sheet or an error; nothing is thrown.
    static Result<std::shared_ptr<SpriteSheet>> parse(std::string_view text, const std::string& file,
                                                      Resources* resources);
    // The loader registered with Resources: reads assets/<path>.sprite.
    static Result<std::shared_ptr<SpriteSheet>> load(const std::string& path, Resources& resources);
};

} // namespace engine::render
