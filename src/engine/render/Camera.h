#pragma once
#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/Vec3.h"
#include "engine/render/Geometry.h"

namespace engine::render {

// What a camera does with its viewport before drawing.
enum class ClearMode { SolidColor, Nothing };

// An orthographic camera looking along +z at the world. Screen points are pixels of the
// screen (the reference view, 640 x 360, or the shape Screen fits to the device) with the
// origin at the bottom-left and y up; a screen point's z
// is the distance in front of the camera. Cameras draw in order of depth (lowest first), each
// into its viewport; the user interface draws over all of them.
class Camera : public Component {
public:
    static void describe(ClassBuilder<Camera>& c);

    // Half the height of the view in world units (180: one world unit per reference pixel).
    float orthographicSize = kReferenceHeight * 0.5f;
    // Fills the viewport before drawing when clearMode is SolidColor (alpha is ignored).
    Rgba backgroundColor = Rgba::fromHex(0x24202e);
    // SolidColor clears the viewport first; Nothing draws over what is there.
    ClearMode clearMode = ClearMode::SolidColor;
    // The part of the screen drawn into, as fractions (0..1) from the bottom-left.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // Only what lies between these distances in front of the camera is drawn (world units).
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    // Drawing order among cameras, lowest first.
    float depth = 0.0f;

    // The screen's size in pixels (640 x 360 at 16:9; see Screen).
    static int screenWidth();
    static int screenHeight();
    // The first active camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();

    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    // Screen pixels per world unit (precondition: orthographicSize > 0).
    float pixelsPerUnit() const;
    // The world rectangle the viewport shows.
    Rect worldView() const;
    // A world point as a screen point (z: distance in front of the camera).
    Vec3 worldToScreen(Vec3 world) const;
    // A screen point (z: distance in front of the camera) as a world point.
    Vec3 screenToWorld(Vec3 screen) const;
    // True if a world depth lies between the near and far planes.
    bool inDepthRange(float worldZ) const;
};

} // namespace engine::render

namespace engine {
template <> struct EnumTraits<render::ClearMode> {
    static constexpr std::array<std::pair<std::string_view, render::ClearMode>, 2> values{
        {{"SolidColor", render::ClearMode::SolidColor}, {"Nothing", render::ClearMode::Nothing}}};
};
} // namespace engine
