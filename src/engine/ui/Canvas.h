#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine::ui {

// The root of a user interface: screen space over the world, the whole screen (the 640 x 360
// reference view at 16:9; wider or taller on other shapes, see render::Screen), so anchored
// elements follow the real screen edges. Canvases draw and take input in `sortingOrder`
// (higher on top).
class Canvas : public Component {
public:
    int sortingOrder = 0;

    static void describe(ClassBuilder<Canvas>& c);
    // The reference view: (0, 0, 640, 360).
    static constexpr Rect referenceRect() { return {0.0f, 0.0f, 640.0f, 360.0f}; }
    // The screen every canvas covers: (0, 0, width, height) in screen pixels.
    static Rect rect();
    // The canvas an object is drawn on (the nearest above it, itself included), or nullptr.
    static Canvas* of(const SceneObject& object);
};

} // namespace engine::ui
