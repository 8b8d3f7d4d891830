/*
 * Maps between world and screen for an orthographic camera. The viewport fractions and the current
 * screen size give a pixel rectangle, its height gives the scale, and the other conversions build
 * on these two, computed anew on each call.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace engine::render {

HB_COMPONENT(Camera);

void Camera::describe(ClassBuilder<Camera>& c) {
    c.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
    c.field("clearMode", &Camera::clearMode).field("viewport", &Camera::viewport);
    c.field("nearPlane", &Camera::nearPlane).field("farPlane", &Camera::farPlane).field("depth", &Camera::depth);
}

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    for (SceneObject* o : Engine::instance().findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

int Camera::screenWidth() { return Screen::current().width; }
int Camera::screenHeight() { return Screen::current().height; }

Rect Camera::pixelRect() const {
    const ScreenSize s = Screen::current();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

// Height alone sets the scale, so a wider viewport shows more world rather than larger art. At 360
// pixels high, size 180 gives 1 pixel per unit and size 90 gives 2.
float Camera::pixelsPerUnit() const { return pixelRect().height / (2.0f * orthographicSize); }

Rect Camera::worldView() const {
    Vec3 p = transform().position();
    Rect px = pixelRect();
    float ppu = pixelsPerUnit();
    float w = px.width / ppu, h = px.height / ppu;
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

// The camera's position lands on the viewport's centre. On a full 640 x 360 view at scale 1, with
// the camera at (100, 50, -10), the point (110, 50, 0) becomes (330, 180, 10). Points outside the
// view are not clamped.
Vec3 Camera::worldToScreen(Vec3 world) const {
    Vec3 p = transform().position();
    Rect px = pixelRect();
    float ppu = pixelsPerUnit();
    return {px.x + px.width * 0.5f + (world.x - p.x) * ppu, px.y + px.height * 0.5f + (world.y - p.y) * ppu,
            world.z - p.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    Vec3 p = transform().position();
    Rect px = pixelRect();
    float ppu = pixelsPerUnit();
    return {p.x + (screen.x - px.x - px.width * 0.5f) / ppu, p.y + (screen.y - px.y - px.height * 0.5f) / ppu,
            p.z + screen.z};
}

// Both ends count as inside. With the default planes, something at the camera's own z has distance
// 0 and is left out.
bool Camera::inDepthRange(float worldZ) const {
    float d = worldZ - transform().position().z;
    return d >= nearPlane && d <= farPlane;
}

} // namespace engine::render
