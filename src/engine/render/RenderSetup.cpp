/*
 * Assembles drawing for an engine: each install method registers the loaders, builds a back end,
 * wraps it in a renderer and hands that to the engine as a system. The engine then owns the
 * renderer, and the caller gets a plain pointer or reference to it. If a window or back end cannot
 * be made, the error is returned and no renderer is added, though the loaders stay registered.
 */
#include "engine/render/RenderSetup.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationControllerLoader.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteSheetLoader.h"

namespace engine::render {

void RenderSetup::installLoaders(Engine& engine) {
    engine.resources().registerLoader<SpriteSheet>(&SpriteSheetLoader::load);
    engine.resources().registerLoader<anim::AnimationController>(&anim::AnimationControllerLoader::load);
}

Result<Renderer*, std::string> RenderSetup::installHeadless(Engine& engine) {
    installLoaders(engine);
    auto backend = SdlBackend::headless();
    if (!backend) return backend.error();
    auto renderer = std::make_unique<Renderer>(engine, std::move(backend.value()));
    // Taken before the move below, which leaves the unique_ptr null.
    Renderer* raw = renderer.get();
    engine.addSystem(std::move(renderer));
    return raw;
}

Renderer& RenderSetup::installNull(Engine& engine) {
    installLoaders(engine);
    auto renderer = std::make_unique<Renderer>(engine, std::make_unique<NullBackend>());
    Renderer& raw = *renderer;
    engine.addSystem(std::move(renderer));
    return raw;
}

Result<Renderer*, std::string> RenderSetup::installWindow(Engine& engine, const WindowSettings& settings) {
    installLoaders(engine);
    auto window = Window::open(settings);
    if (!window) return window.error();
    // The screen takes the shape the window opened at: the desktop's when full screen.
    int w = 0, h = 0;
    SDL_GetWindowSize(window.value()->handle(), &w, &h);
    // Done before the back end is created, so that the screen's size is already settled by then.
    if (settings.fullscreen || (settings.width > 0 && settings.height > 0)) Screen::instance().setDeviceSize(w, h);
    auto backend = SdlBackend::forWindow(*window.value());
    if (!backend) return backend.error();
    // Moving the unique_ptr leaves the window at the same address, so the back end made from it
    // still refers to a live window.
    auto renderer = std::make_unique<Renderer>(engine, std::move(backend.value()), std::move(window.value()));
    Renderer* raw = renderer.get();
    engine.addSystem(std::move(renderer));
    return raw;
}

} // namespace engine::render
