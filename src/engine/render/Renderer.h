#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Event.h"
#include "engine/Result.h"
#include "engine/Rgba.h"
#include "engine/System.h"
#include "engine/Vec2.h"
#include "engine/render/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"

namespace engine {
class Engine;
}

namespace engine::render {

// The drawing system: each frame (step 10) it clears and draws every camera's view of the
// world in depth order, then the user interface over it, into the screen-sized target of its
// back end (see Screen). With a window it also reads the window's events (step 1).
class Renderer : public System {
public:
    // `window` may be null (headless); the back end must draw into it when it is not. From
    // here on the renderer keeps the engine's cameras and drawables as they come and go.
    Renderer(Engine& engine, std::unique_ptr<Backend> backend, std::unique_ptr<Window> window = nullptr);
    ~Renderer() override;

    void beginFrame() override;
    void draw() override;

    // Draws the current scene now (what draw() does each frame).
    void drawFrame();
    Backend& backend() const { return *backend_; }
    // The window, or nullptr headless.
    Window* window() const { return window_.get(); }
    // How the window is (or, headless, would be): full screen, and the windowed scale in
    // reference views (0 until one is known: the largest that fits).
    const WindowSettings& windowSettings() const { return windowSettings_; }
    // Outlines the sprites of objects on the layers in `layerMask` (bit n = layer n) in
    // `colour`, one art pixel wide, in every camera's picture; mask 0 outlines nothing.
    void setLayerOutline(std::uint32_t layerMask, Rgba colour) { outlineMask_ = layerMask; outlineColour_ = colour; }
    std::uint32_t layerOutlineMask() const { return outlineMask_; }
    // Full screen on or off, at once when there is a window; headless only remembered.
    void setFullscreen(bool on);
    // Raised after the player switched full screen with F11 or Alt+Enter (true: now full screen).
    Event<bool> fullscreenKeyed;
    // The windowed size in reference views (>= 1; a window clamps it to what fits the
    // display), at once when there is a window; headless only remembered.
    void setWindowScale(int scale);
    // The largest windowed scale that fits the display; 4 headless.
    int largestWindowScale() const;
    // Reads every pending window event: the window's close button quits, F11 and Alt+Enter
    // switch full screen. Each event is first handed to the listener, if any.
    void pollEvents();
    // The code that also wants every event (the input system).
    void setEventListener(std::function<void(const SDL_Event&)> listener) { listener_ = std::move(listener); }
    // Offered each event before the listener; one it returns false for goes no further (a
    // replay being watched keeps the player's keys from the character). None: every event on.
    void setEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
    // One event as pollEvents() passes it on: the filter, the listener, then the window's own
    // keys (headless, the way a test hands in a window's event).
    void handleEvent(const SDL_Event& event);
    // Off: the frame's step 10 draws nothing (a run that only simulates); a picture asked
    // for (Screenshot::capture) is then drawn on the spot. On by default.
    void setDrawEachFrame(bool on) { drawEachFrame_ = on; }
    bool drawsEachFrame() const { return drawEachFrame_; }
    // Frames drawn so far.
    std::int64_t framesDrawn() const { return framesDrawn_; }
    // The cameras and drawables of the live scenes, active or not.
    const DrawList& drawList() const { return drawList_; }
    // Writes the last drawn frame (the target's size, 640 x 360 at 16:9) to a PNG file.
    Status<> saveScreenshot(const std::filesystem::path& file) const;
    // A window position (SDL window coordinates, origin top-left) as a reference screen point
    // (origin bottom-left, y up); nothing on the bars. Headless the window is the target.
    std::optional<Vec2> windowToScreen(Vec2 windowPoint) const;

private:
    void handle(const SDL_Event& e);

    Engine& engine_;
    std::unique_ptr<Window> window_;   // outlives the back end that draws into it
    std::unique_ptr<Backend> backend_;
    WindowSettings windowSettings_;
    std::function<void(const SDL_Event&)> listener_;
    std::function<bool(const SDL_Event&)> filter_;
    DrawList drawList_;
    DrawList::Frame frame_; // kept between frames for its storage
    std::int64_t framesDrawn_ = 0;
    bool drawEachFrame_ = true;
    std::uint32_t outlineMask_ = 0;
    Rgba outlineColour_ = Rgba::clear();
};

} // namespace engine::render
