#include "presentation/RectViewAdapter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace hivebreak {

HB_COMPONENT(RectViewAdapter);

void RectViewAdapter::describe(engine::ClassBuilder<RectViewAdapter>& c) {
    c.field("baseHeight", &RectViewAdapter::baseHeight)
        .field("baseWidth", &RectViewAdapter::baseWidth)
        .field("adaptHeight", &RectViewAdapter::adaptHeight)
        .field("adaptWidth", &RectViewAdapter::adaptWidth);
}

engine::Rect RectViewAdapter::adapt(engine::Rect current, float screenWidth, float screenHeight) const {
    if (!adaptWidth || !(screenHeight > 0.0f) || !(baseHeight > 0.0f) || !(baseWidth > 0.0f)) return current;
    const float a = (screenWidth / screenHeight) / (baseWidth / baseHeight);
    if (a == 1.0f) return current;
    // Narrower than the reference: a letterbox keeps the sides that cropping would lose.
    if (a < 1.0f && adaptHeight) return {current.x, (1.0f - a) * 0.5f, current.width, a};
    return {(1.0f - 1.0f / a) * 0.5f, current.y, 1.0f / a, 1.0f};
}

void RectViewAdapter::onStart() {
    auto* cam = getComponent<engine::render::Camera>();
    if (!cam) return;
    // The device's own shape: the target's size is rounded to whole pixels.
    const engine::render::ScreenSize s = engine::render::Screen::instance().deviceSize();
    cam->viewport = adapt(cam->viewport, static_cast<float>(s.width), static_cast<float>(s.height));
}

} // namespace hivebreak
