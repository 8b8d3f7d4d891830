/*
 * Runs the drawing system: events in, frames out. With a window, each frame starts by passing
 * pending events through the filter, the listener and then the window's own keys. Drawing gathers
 * cameras and drawables from a list kept current by the runner's membership notices, sorts them,
 * paints one clipped pass per camera and then the interface over the whole target.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlBackend.h"

namespace engine::render {

Renderer::Renderer(Engine& engine, std::unique_ptr<Backend> backend, std::unique_ptr<Window> window)
    : engine_(engine), window_(std::move(window)), backend_(std::move(backend)) {
    if (window_) {
        windowSettings_.fullscreen = window_->fullscreen();
        windowSettings_.scale = window_->scale();
    }
    // What is already there, then whatever comes and goes.
    engine_.forEachObject([this](SceneObject& o) {
        for (const auto& c : o.components()) drawList_.track(*c, true);
        return true;
    }, true);
    engine_.runner().setMembershipListener([this](Component& c, bool joined) { drawList_.track(c, joined); });
}

// The back end goes first: it may draw into the window.
Renderer::~Renderer() {
    // The listener captures this renderer, so it must be gone before the draw list is destroyed.
    engine_.runner().setMembershipListener(nullptr);
    backend_.reset();
}

void Renderer::beginFrame() {
    if (window_) pollEvents();
}

void Renderer::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

void Renderer::handleEvent(const SDL_Event& e) {
    if (filter_ && !filter_(e)) return;
    // Comes before the window's own handling, so the listener also sees quit events and the
    // full-screen keys.
    if (listener_) listener_(e);
    handle(e);
}

void Renderer::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        engine_.requestQuit(0);
        return;
    }
    // A held key sends repeats, which would keep flipping full screen back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat || !window_) return;
    SDL_Keycode k = e.key.keysym.sym;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        setFullscreen(!window_->fullscreen());
        // Raised here and not in setFullscreen, so a switch made by code raises no event.
        fullscreenKeyed.raise(windowSettings_.fullscreen);
    }
}

void Renderer::setFullscreen(bool on) {
    windowSettings_.fullscreen = on;
    if (window_) window_->setFullscreen(on);
}

void Renderer::setWindowScale(int scale) {
    windowSettings_.scale = std::max(1, scale);
    if (!window_) return;
    window_->setScale(windowSettings_.scale);
    // Read back because the window may settle on a smaller scale than the one asked for.
    windowSettings_.scale = window_->scale();
}

int Renderer::largestWindowScale() const { return window_ ? window_->largestScale() : 4; }

void Renderer::draw() {
    if (drawEachFrame_) drawFrame();
}

void Renderer::drawFrame() {
    drawList_.collect(engine_, frame_);
    auto& cameras = frame_.cameras;
    auto& world = frame_.world;
    auto& screen = frame_.screen;
    using Entry = DrawList::Entry;
    // Stable, so cameras of equal depth keep the order they were collected in; a higher depth
    // paints later, over the others.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.z != b.z) return a.z > b.z; // far first
        if (a.order != b.order) return a.order < b.order;
        // The index settles ties, which keeps equal entries from swapping places between frames,
        // as std::sort alone promises no order for them.
        return a.index < b.index;
    });
    std::sort(screen.begin(), screen.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });

    Backend& out = *backend_;
    out.beginFrame();
    const ScreenSize size = Screen::current();
    const PixelRect whole{0, 0, size.width, size.height};
    // What no camera clears (no camera at all, or the bars beside a fitted viewport) is black,
    // not the last frame.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        // One camera must cover the target alone: two half-width viewports side by side still get
        // the black fill first.
        const Rect& v = c->viewport;
        return c->clearMode == ClearMode::SolidColor && c->orthographicSize > 0.0f && v.x <= 0.0f && v.y <= 0.0f &&
               v.x + v.width >= 1.0f && v.y + v.height >= 1.0f;
    });
    if (!covered) out.fill(whole, Color8{0, 0, 0, 255}, false);
    for (Camera* cam : cameras) {
        // Written as a negation so that NaN is skipped as well.
        if (!(cam->orthographicSize > 0.0f)) continue;
        PixelRect clip = Painter::screenToTarget(cam->pixelRect());
        out.setClip(&clip);
        if (cam->clearMode == ClearMode::SolidColor) {
            Color8 bg = toColor8(cam->backgroundColor);
            // The background is opaque whatever alpha the camera's colour carries.
            bg.a = 255;
            out.fill(clip, bg, false);
        }
        Painter painter(out, cam);
        painter.setLayerOutline(outlineMask_, outlineColour_);
        // Every camera walks the same sorted list and skips what lies outside its own depth range.
        for (const Entry& e : world)
            if (cam->inDepthRange(e.z)) e.drawable->draw(painter);
    }
    // Without this the last camera's clip would still cut the interface.
    out.setClip(nullptr);
    Painter ui(out, nullptr);
    for (const Entry& e : screen) e.drawable->draw(ui);
    out.endFrame();
    ++framesDrawn_;
}

Status<> Renderer::saveScreenshot(const std::filesystem::path& file) const { return Screenshot::save(*backend_, file); }

} // namespace engine::render

namespace engine::render {

std::optional<Vec2> Renderer::windowToScreen(Vec2 p) const {
    auto* sdl = dynamic_cast<SdlBackend*>(backend_.get());
    const ScreenSize size = backend_->frameSize();
    // Output and source are equal here, so the scale is 1 with no bars, and just the bounds check
    // and the y flip remain.
    if (!window_ || !sdl) return Letterbox::fit(size.width, size.height, size).toScreen(p);
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_->handle(), &ww, &wh);
    SDL_GetRendererOutputSize(sdl->sdl(), &ow, &oh);
    // High-density displays have more output pixels than window coordinates.
    float fx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    float fy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    // The point is brought to output pixels first: a window 1280 wide with an output of 2560 has a
    // factor of 2, so x 100 becomes 200.
    return Letterbox::fit(ow, oh, size).toScreen({p.x * fx, p.y * fy});
}

} // namespace engine::render
