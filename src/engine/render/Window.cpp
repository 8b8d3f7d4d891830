/*
 * Opens an SDL window and manages its size and fullscreen mode. Opening starts the video system,
 * checks the driver, then picks a size and creates the window; later calls change that window. The
 * object owns both the window and its share of the video system, and gives them back in reverse
 * order.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/render/Geometry.h"

namespace engine::render {

Result<std::unique_ptr<Window>, std::string> Window::open(const WindowSettings& settings) {
    // Created first so that an early return cleans up through the destructor.
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot start the video system: ") + SDL_GetError();
    // Set only after the start succeeded, so the destructor does not quit a system it never
    // started.
    w->videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; "offscreen" also loads a
    // whole GL stack. A window there is a mistake: say so (a driver asked for by name is kept).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // "dummy" passes when SDL_VIDEODRIVER names it; "offscreen" is refused even then.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0 && std::strcmp(driver, "dummy") == 0))
        return std::string("no display to open a window on");
    // largestScale() asks for the display's bounds, so this has to follow the video start.
    int scale = settings.scale <= 0 ? w->largestScale() : settings.scale;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Both sides must be given; one alone is ignored and the scaled reference size is used.
    const bool sized = settings.width > 0 && settings.height > 0;
    w->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      sized ? settings.width : kReferenceWidth * scale,
                                      sized ? settings.height : kReferenceHeight * scale, flags));
    if (!w->window_) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(w->window_.get(), kReferenceWidth / 2, kReferenceHeight / 2);
    w->fullscreen_ = settings.fullscreen;
    w->scale_ = scale;
    return w;
}

Window::~Window() {
    // Members are destroyed after this body, so without the explicit reset the window would
    // outlive the video system.
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen_); }

void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setScale(int scale) {
    // largestScale() is at least 1, which keeps the clamp's range valid.
    scale_ = std::clamp(scale, 1, largestScale());
    SDL_SetWindowSize(window_.get(), kReferenceWidth * scale_, kReferenceHeight * scale_);
    if (!fullscreen_) SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int Window::largestScale() const {
    // Room for the window's frame and the desktop's panels.
    SDL_Rect usable{0, 0, kReferenceWidth * 2, kReferenceHeight * 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tighter side decides and division rounds down. If the reference width were 320, 1920
    // usable pixels would allow (1920 - 32) / 320 = 5.
    return std::max(1, std::min((usable.w - 32) / kReferenceWidth, (usable.h - 64) / kReferenceHeight));
}

} // namespace engine::render
