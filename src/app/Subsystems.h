#pragma once
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "engine/Result.h"

namespace engine {
class Engine;
namespace render {
class Renderer;
}
} // namespace engine

namespace app {

// Puts the game's systems into a new engine, in frame order: input (keyboard, mouse, touch,
// then the gamepads that read the keyboard), drawing (a window, or headless, which with
// `noRender` draws only the pictures asked for), physics and audio, with the window's events
// routed to the input; and the game's tags, from data.
class Subsystems {
public:
    // `dataDir` holds an optional gamecontrollerdb.txt of extra pad mappings. Fails only when
    // a window was asked for and cannot open, or the tags or the physics settings are broken.
    static engine::Result<engine::render::Renderer*, std::string> install(engine::Engine& engine, const Options& options,
                                                                           const std::filesystem::path& dataDir);
    // Only the asset loaders (for the export tools).
    static void installLoaders(engine::Engine& engine);
};

} // namespace app
