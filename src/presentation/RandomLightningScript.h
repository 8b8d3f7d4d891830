#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A pooled lightning bolt: one of `lightningBolts` (frames of its Sprite's sheet), fading out
// over half a second, then back to its pool at full opacity for the next strike.
class RandomLightningScript : public engine::Component {
public:
    std::vector<int> lightningBolts; // sheet frames

    // Opacity lost per second.
    static constexpr float kFadePerSecond = 2.0f;
    // Opacity that counts as gone: under half a colour level, so frame times that do not add
    // up exactly still end the strike at half a second.
    static constexpr float kGone = 0.5f / 255.0f;

    static void describe(engine::ClassBuilder<RandomLightningScript>& c);
    void onEnable() override;
    void onFrame() override;
};

} // namespace hivebreak
