/*
 * Sizes a backdrop to the main camera's view once at start. Later changes of camera size or screen
 * are not followed, and without a camera the scale stays as it was.
 */
#include "presentation/CameraAdapter.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace hivebreak {

HB_COMPONENT(CameraAdapter);

void CameraAdapter::describe(engine::ClassBuilder<CameraAdapter>& c) { c.field("maxWidth", &CameraAdapter::maxWidth); }

engine::Vec3 CameraAdapter::fillScale(float orthographicSize, float screenWidth, float screenHeight, float maxWidth) {
    // Orthographic size is half the view's height.
    const float h = 2.0f * orthographicSize;
    const float wide = maxWidth >= screenWidth ? screenWidth : 0.89f * screenWidth;
    // Size 180 on a 640x360 screen gives h = 360 and w = 360 * 640 / 360 = 640. A zero screen
    // height gives width 0 instead of a division by zero.
    const float w = screenHeight > 0.0f ? h * wide / screenHeight : 0.0f;
    return {w, h, 1.0f};
}

void CameraAdapter::onStart() {
    const engine::render::Camera* cam = engine::render::Camera::main();
    if (!cam) return;
    const engine::render::ScreenSize s = engine::render::Screen::current();
    const engine::Vec3 scale = fillScale(cam->orthographicSize, static_cast<float>(s.width), static_cast<float>(s.height), maxWidth);
    engine::Log::message("camera height is " + engine::shortestNumber(scale.y) + " and width " + engine::shortestNumber(scale.x));
    transform().setLocalScale(scale);
}

} // namespace hivebreak
