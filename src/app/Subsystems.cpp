#include "app/Subsystems.h"

#include <SDL.h>

#include "app/ScreenshotKey.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TagSetup.h"
#include "engine/audio/AudioSetup.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Renderer.h"
#include "controls/ControlBindings.h"
#include "menus/WindowOptions.h"
#include "engine/render/Screen.h"
#include "platform/GamepadInput.h"

namespace app {

namespace {

// Where a window point lands in the reference view; points on the bars land off screen.
engine::Vec2 toScreenOrOff(const engine::render::Renderer& r, engine::Vec2 windowPoint) {
    return r.windowToScreen(windowPoint).value_or(engine::Vec2{-10000.0f, -10000.0f});
}

void wireInput(engine::render::Renderer& renderer, const std::filesystem::path& dataDir, bool headless) {
    engine::input::Input& input = engine::input::Input::instance();
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::warning(std::string("gamepads are not available: ") + SDL_GetError());
    else
        platform::GamepadInput::loadMappings((dataDir / "gamecontrollerdb.txt").string());
    engine::render::Renderer* r = &renderer;
    input.setMappings([r](engine::Vec2 p) { return toScreenOrOff(*r, p); },
                      [r](engine::Vec2 n) {
                          int w = 0, h = 0;
                          if (r->window()) SDL_GetWindowSize(r->window()->handle(), &w, &h);
                          return toScreenOrOff(*r, {n.x * static_cast<float>(w), n.y * static_cast<float>(h)});
                      });
    renderer.setEventListener([&input, &pads](const SDL_Event& e) {
        input.handleEvent(e);
        pads.handleEvent(e);
    });
}

} // namespace

void Subsystems::installLoaders(engine::Engine& engine) {
    engine::render::RenderSetup::installLoaders(engine);
    engine::audio::AudioSetup::registerLoaders(engine.resources());
}

engine::Result<engine::render::Renderer*, std::string> Subsystems::install(engine::Engine& engine, const Options& options,
                                                                           const std::filesystem::path& dataDir) {
    // Input first: every later system and hook sees this frame's keys.
    engine::input::Input::instance();
    // The player's own keys and buttons from the first frame on.
    platform::GamepadInput::instance().setBindings(hivebreak::ControlBindings::stored());

    // The window as the player left it, unless the command line asks otherwise.
    engine::render::WindowSettings asked;
    asked.scale = options.scale.value_or(0);
    asked.fullscreen = options.fullscreen;
    engine::render::WindowSettings window =
        hivebreak::WindowOptions::stored(asked, options.fullscreen, options.scale.has_value());
    if (options.windowSize) {
        // A size asked for on the command line is this run's window, whatever was stored.
        window.width = options.windowSize->first;
        window.height = options.windowSize->second;
        window.scale = 0;
        window.fullscreen = false;
        // Headless there is no window: the size asked for is the screen.
        engine::render::Screen::instance().setDeviceSize(window.width, window.height);
    }
    auto renderer = options.headless ? engine::render::RenderSetup::installHeadless(engine)
                                     : engine::render::RenderSetup::installWindow(engine, window);
    if (!renderer) return renderer.error();
    if (options.headless) { // no window: remembered for the options screen and the tests
        renderer.value()->setFullscreen(window.fullscreen);
        if (window.scale > 0) renderer.value()->setWindowScale(window.scale);
    }
    // A run that only simulates keeps the renderer for pictures asked for, not every frame.
    if (options.noRender) renderer.value()->setDrawEachFrame(false);
    wireInput(*renderer.value(), dataDir, options.headless);
    engine.addSystem(std::make_unique<ScreenshotKey>(dataDir));

    if (auto tags = engine::TagSetup::install(engine.resources()); !tags) return tags.error().describe();
    if (auto physics = engine::physics::PhysicsSetup::install(engine); !physics)
        return physics.error().describe();
    engine::audio::AudioSetup::install(engine, options.headless);
    return renderer.value();
}

} // namespace app
