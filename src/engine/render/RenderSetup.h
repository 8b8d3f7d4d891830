#pragma once
#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/render/Window.h"

namespace engine {
class Engine;
}

namespace engine::render {

class Renderer;

// Puts drawing into an engine: the sprite-sheet and animation loaders, and a renderer.
class RenderSetup {
public:
    // Registers the asset loaders of drawing and animation (sheets, animation controllers).
    static void installLoaders(Engine& engine);
    // Loaders plus a renderer on SDL's software path with no window (tests, --headless), its
    // target the screen's size (Screen::setDeviceSize first for another shape).
    static Result<Renderer*, std::string> installHeadless(Engine& engine);
    // Loaders plus a renderer with no SDL at all (tests that look at no pixels).
    static Renderer& installNull(Engine& engine);
    // Loaders plus a window and its renderer. A window of a given size, or full screen, gives
    // the screen its shape (Screen); otherwise the screen keeps the shape it has.
    static Result<Renderer*, std::string> installWindow(Engine& engine, const WindowSettings& settings);
};

} // namespace engine::render
