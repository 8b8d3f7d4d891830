#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/ClassInfo.h"
#include "engine/System.h"
#include "engine/render/Geometry.h"

namespace engine::render {

// Which way up the device screen is held.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen and the drawing target fitted to it. The target keeps one reference pixel
// per target pixel and holds the whole 640 x 360 reference view: its shorter fit side is the
// reference's, the other grows with the device's shape (19.5:9 -> 780 x 360, 4:3 -> 640 x 480).
// Cameras' viewports and the canvases are fractions and rectangles of this target.
class Screen : public System {
public:
    // The screen of the running engine (made on first use); precondition: an engine exists.
    static Screen& instance();
    // The target's size in pixels: the live screen's, or the reference view's when no engine
    // (or no screen) exists. Cheap: one lookup.
    static ScreenSize current();

    // Shapes between these are drawn as they are; a device beyond them gets the nearest
    // (width over height) and bars in the window.
    static constexpr float kNarrowestAspect = 1.0f;
    static constexpr float kWidestAspect = 3.0f;
    // The target for a device screen of `width` x `height` pixels (both > 0; anything else
    // gives the reference view).
    static ScreenSize fit(int width, int height);

    // Sets the device screen's size in pixels; the target follows (see fit).
    void setDeviceSize(int width, int height);
    // The device screen in pixels (the window, or --window-size headless).
    ScreenSize deviceSize() const { return device_; }
    // The drawing target in reference pixels.
    ScreenSize size() const { return size_; }
    // Device pixels per target pixel along the shorter fit (>= some fraction; 1 headless at
    // the reference size).
    float displayScale() const;

    // The orientation asked for; AutoRotation lets the device turn among the allowed ones.
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }
    // Which orientations automatic rotation may turn to.
    bool autorotateTo(ScreenOrientation o) const { return allowed_[static_cast<std::size_t>(o)]; }
    void setAutorotateTo(ScreenOrientation o, bool allowed) { allowed_[static_cast<std::size_t>(o)] = allowed; }

private:
    ScreenSize device_{};
    ScreenSize size_{};
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::array<bool, 5> allowed_{false, false, true, true, false};
};

} // namespace engine::render

namespace engine {
template <> struct EnumTraits<render::ScreenOrientation> {
    static constexpr std::array<std::pair<std::string_view, render::ScreenOrientation>, 5> values{
        {{"Portrait", render::ScreenOrientation::Portrait},
         {"PortraitUpsideDown", render::ScreenOrientation::PortraitUpsideDown},
         {"LandscapeLeft", render::ScreenOrientation::LandscapeLeft},
         {"LandscapeRight", render::ScreenOrientation::LandscapeRight},
         {"AutoRotation", render::ScreenOrientation::AutoRotation}}};
};
} // namespace engine
