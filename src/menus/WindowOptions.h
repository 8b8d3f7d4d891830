#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::render {
class Renderer;
}

namespace hivebreak {

// Full screen and window size on the options screen (desktop): applied at once through the
// renderer's window and kept in the preference store as "FullScreen" (1 on, 0 off; missing:
// off) and "WindowScale" (1..8 reference views; missing or 0: the largest that fits).
class WindowOptions : public engine::Component {
public:
    static constexpr const char* fullScreenKey = "FullScreen";
    static constexpr const char* scaleKey = "WindowScale";
    static constexpr int kMaxScale = 8; // as --scale allows

    engine::ComponentRef<engine::ui::Toggle> fullScreenToggle;
    engine::ComponentRef<engine::ui::Text> scaleText; // shows "2x"

    static void describe(engine::ClassBuilder<WindowOptions>& c);
    // Keeps full screen on or off for the next start (the options' toggle, and F11).
    static void storeFullscreen(bool on);
    // The window as stored, under what the command line asked for (which wins for this run).
    static engine::render::WindowSettings stored(const engine::render::WindowSettings& asked, bool fullscreenAsked,
                                                 bool scaleAsked);
    // Full screen on or off: applied and stored.
    void SetFullScreen(bool on);
    // The next window size, 1x up to the largest that fits, then 1x again: applied and stored.
    void NextScale();

    // Shows the window as it is now (F11 may have changed it).
    void onEnable() override;

private:
    static engine::render::Renderer* renderer();
    void show();
};

} // namespace hivebreak
