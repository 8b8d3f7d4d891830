/*
 * Copies the configured colour to the main camera once at start; without a main camera it does
 * nothing.
 */
#include "presentation/CameraColorChanger.h"

#include "engine/render/Camera.h"

namespace hivebreak {

HB_COMPONENT(CameraColorChanger);

void CameraColorChanger::describe(engine::ClassBuilder<CameraColorChanger>& c) {
    c.field("color", &CameraColorChanger::color);
}

void CameraColorChanger::onStart() {
    if (engine::render::Camera* cam = engine::render::Camera::main()) cam->backgroundColor = color;
}

} // namespace hivebreak
