#pragma once
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/render/SpriteSheet.h"

namespace hivebreak {

// A flip-book on the RawImage of its object, in unscaled time so that it runs on while the
// game is paused. After `delay` it shows the next texture of the active list every frame;
// with a second list, every `timeToSecondary` seconds it plays that list once (shown through
// `UVRect2`) and goes back to the first (through `UVRect1`).
class ImageFlip : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::render::SpriteSheet>> FXLayer01;
    std::vector<engine::AssetRef<engine::render::SpriteSheet>> FXLayer02;
    float delay = 0.0f;           // unscaled seconds before the first flip
    float timeToSecondary = 3.0f; // unscaled seconds between plays of the second list
    engine::Rect UVRect1{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Rect UVRect2{0.0f, 0.0f, 1.0f, 1.0f};

    static void describe(engine::ClassBuilder<ImageFlip>& c);
    void onCreate() override;
    void onFrame() override;
    // Switches to the second list, from its first texture.
    void swapToSecondary();
    // The texture shown last, counted in the active list.
    int counter() const { return counter_; }
    bool onSecondary() const { return secondary_; }

private:
    void showNext();

    bool secondary_ = false; // FXLayer02 is the active list
    int counter_ = 0;
    float clock_ = 0.0f;
    float swapClock_ = 0.0f;
};

} // namespace hivebreak
