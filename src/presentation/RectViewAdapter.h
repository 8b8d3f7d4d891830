#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rect.h"

namespace hivebreak {

// Fits the viewport of the camera on its object to a reference shape, `baseWidth` over
// `baseHeight` (17:12 unless set). With `adaptWidth`, a wider screen is pillar-boxed to that
// shape (a centred viewport 1 / a wide, a = screen shape / reference shape) and a narrower one
// cropped at the sides; with `adaptHeight` as well, a narrower screen is letterboxed instead
// (a centred viewport a high), so what the camera frames stays whole. A screen of exactly the
// reference shape keeps the viewport the scene set.
class RectViewAdapter : public engine::Component {
public:
    float baseHeight = 12.0f;
    float baseWidth = 17.0f;
    bool adaptHeight = false;
    bool adaptWidth = false;

    static void describe(engine::ClassBuilder<RectViewAdapter>& c);
    void onStart() override;
    // The viewport for a screen of `screenWidth` x `screenHeight` pixels, from `current`.
    engine::Rect adapt(engine::Rect current, float screenWidth, float screenHeight) const;
};

} // namespace hivebreak
