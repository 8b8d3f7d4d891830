#pragma once
#include <memory>
#include <string>

#include "engine/Result.h"
#include "engine/render/SdlHandles.h"

namespace engine::render {

// How the game window opens.
struct WindowSettings {
    // Window size in reference views (640 x 360 each); 0 picks the largest that fits the display.
    int scale = 0;
    // Window size in pixels; both above 0 replace `scale` (another screen shape).
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    std::string title = "Hivebreak";
};

// The game window: starts SDL's video part for its lifetime. Resizable; full screen uses
// the desktop's resolution.
class Window {
public:
    // Opens a window; the error is one line for the player.
    static Result<std::unique_ptr<Window>, std::string> open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_.get(); }
    bool fullscreen() const { return fullscreen_; }
    // Switches between full screen and the window.
    void toggleFullscreen();
    // Full screen (the desktop's resolution) on or off.
    void setFullscreen(bool on);
    // The windowed size in reference views (640 x 360 each), >= 1.
    int scale() const { return scale_; }
    // Resizes the window (when it is not full screen, at once; else when it leaves full
    // screen) to `scale` reference views, centred; `scale` is clamped to 1..largestScale().
    void setScale(int scale);
    // The largest scale whose window fits the display's usable area, at least 1.
    int largestScale() const;

private:
    Window() = default;
    bool videoStarted_ = false;
    WindowHandle window_;
    bool fullscreen_ = false;
    int scale_ = 1;
};

} // namespace engine::render
