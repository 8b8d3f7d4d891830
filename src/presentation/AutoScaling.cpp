/*
 * Sets up the main camera once at start from the current screen size and records the screen's
 * shape. Without a main camera, the shape and the log line are still produced.
 */
#include "presentation/AutoScaling.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace hivebreak {

HB_COMPONENT(AutoScaling);

void AutoScaling::describe(engine::ClassBuilder<AutoScaling>& c) {
    c.field("baseRes", &AutoScaling::baseRes).field("width", &AutoScaling::width).field("height", &AutoScaling::height);
}

void AutoScaling::onStart() {
    const engine::render::ScreenSize s = engine::render::Screen::current();
    // Taking the longer side as the width gives the same result whether the device is held upright
    // or sideways.
    const float pixelWidth = static_cast<float>(std::max(s.width, s.height));
    const float pixelHeight = static_cast<float>(std::min(s.width, s.height));
    if (engine::render::Camera* cam = engine::render::Camera::main()) {
        cam->clearMode = engine::render::ClearMode::SolidColor;
        cam->nearPlane = 0.0f;
        cam->farPlane = 500.0f;
        cam->depth = 100.0f;
        cam->viewport = {0.0f, 0.0f, 1.0f, 1.0f};
        cam->orthographicSize = pixelWidth / 3.0f;
    }
    // Used only in the log line: 1920 pixels against 640 give 1920 * 1920 / 640 = 5760. A baseRes
    // of 0 or less gives 0.
    const float scale = baseRes > 0.0f ? pixelWidth * pixelWidth / baseRes : 0.0f;
    const float inverse = scale != 0.0f ? 1.0f / scale : 0.0f;
    engine::Log::message(engine::shortestNumber(scale) + " " + engine::shortestNumber(scale) + " " + engine::shortestNumber(inverse));
    width = 1.0f;
    height = pixelHeight / pixelWidth;
}

} // namespace hivebreak
