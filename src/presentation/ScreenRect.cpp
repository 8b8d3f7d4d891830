#include "presentation/ScreenRect.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/render/Camera.h"

namespace hivebreak {

void ScreenRect::UpdateBoundary(const engine::render::Camera& camera) {
    const engine::Vec3 centre = camera.transform().position();
    const float size = camera.orthographicSize;
    const float shape = static_cast<float>(engine::render::Camera::screenWidth()) /
                        static_cast<float>(engine::render::Camera::screenHeight());
    // The whole screen's shape, or the viewport's where the camera is cropped wider than the
    // screen: whichever is larger, so no tile edge shows on either kind of camera.
    const engine::Rect view = camera.worldView();
    const float height = std::max(2.0f * size, view.height);
    const float width = std::max(size * shape * 2.0f, view.width);
    rect = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

void ScreenRect::DrawBoundary(const engine::Rect& r, engine::Rgba color) {
    // No line drawing in the game's renderer: the edges go to the debug log.
    // Built in steps: GCC 12 at -O3 warns falsely about "(" + a string overlapping.
    std::string c = "(";
    c += engine::shortestNumber(color.r) + ", " + engine::shortestNumber(color.g) + ", " + engine::shortestNumber(color.b) + ")";
    const std::string x0 = engine::shortestNumber(r.x), x1 = engine::shortestNumber(r.xMax()), y0 = engine::shortestNumber(r.y), y1 = engine::shortestNumber(r.yMax());
    engine::Log::debug("bottom " + x0 + "," + y0 + " - " + x1 + "," + y0 + " " + c);
    engine::Log::debug("right " + x1 + "," + y0 + " - " + x1 + "," + y1 + " " + c);
    engine::Log::debug("top " + x1 + "," + y1 + " - " + x0 + "," + y1 + " " + c);
    engine::Log::debug("left " + x0 + "," + y1 + " - " + x0 + "," + y0 + " " + c);
}

} // namespace hivebreak
