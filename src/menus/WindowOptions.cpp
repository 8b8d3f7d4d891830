/*
 * Connects the options screen to the renderer's window and to the preference store. A change goes
 * to the renderer first and is then saved, and stored() later turns the saved numbers back into
 * window settings. What the screen shows, and where the next size step starts, comes from the
 * renderer, so a change made elsewhere is picked up when the screen is enabled.
 */
#include "menus/WindowOptions.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(WindowOptions);

void WindowOptions::describe(engine::ClassBuilder<WindowOptions>& c) {
    c.field("fullScreenToggle", &WindowOptions::fullScreenToggle)
        .field("scaleText", &WindowOptions::scaleText)
        .method("SetFullScreen", &WindowOptions::SetFullScreen)
        .method("NextScale", &WindowOptions::NextScale);
}

engine::render::WindowSettings WindowOptions::stored(const engine::render::WindowSettings& asked, bool fullscreenAsked,
                                                     bool scaleAsked) {
    const platform::PreferenceStore& store = platform::PreferenceStore::instance();
    engine::render::WindowSettings s = asked;
    if (!fullscreenAsked) s.fullscreen = store.getInt(fullScreenKey) == 1;
    if (!scaleAsked) {
        int scale = store.getInt(scaleKey);
        // A number outside 1 to 8 counts as no choice: 3 stays 3, while 12 or -1 becomes 0.
        s.scale = scale >= 1 && scale <= kMaxScale ? scale : 0;
    }
    return s;
}

engine::render::Renderer* WindowOptions::renderer() { return engine::Engine::instance().system<engine::render::Renderer>(); }

void WindowOptions::SetFullScreen(bool on) {
    if (engine::render::Renderer* r = renderer()) r->setFullscreen(on);
    // Saved even when there is no renderer to apply it to.
    storeFullscreen(on);
}

void WindowOptions::storeFullscreen(bool on) {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    store.setInt(fullScreenKey, on ? 1 : 0);
    store.save();
}

void WindowOptions::NextScale() {
    engine::render::Renderer* r = renderer();
    if (!r) return;
    int largest = std::clamp(r->largestWindowScale(), 1, kMaxScale);
    int next = r->windowSettings().scale + 1;
    // With a largest scale of 3, a window at 2 goes to 3 and one at 3 wraps to 1.
    if (next > largest || next < 1) next = 1;
    r->setWindowScale(next);
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    // Stores the scale the renderer reports after the call, not the one requested.
    store.setInt(scaleKey, r->windowSettings().scale);
    store.save();
    show();
}

void WindowOptions::show() {
    engine::render::Renderer* r = renderer();
    if (!r) return;
    // Set without notifying, so that refreshing the toggle does not act like a click on it.
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(r->windowSettings().fullscreen);
    if (scaleText) {
        int scale = r->windowSettings().scale;
        scaleText->text = scale >= 1 ? std::to_string(scale) + "x" : "-";
    }
}

void WindowOptions::onEnable() { show(); }

} // namespace hivebreak
