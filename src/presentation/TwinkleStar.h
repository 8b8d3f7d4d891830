#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A backdrop star: one of `starList` (frames of its Sprite's sheet), fading in and out with the
// game clock, checked every `twinkle` seconds (a random period up to the configured one, so
// neighbouring stars fall out of step).
class TwinkleStar : public engine::Component {
public:
    float twinkle = 0.0f;      // seconds; 0 never twinkles
    std::vector<int> starList; // sheet frames

    static void describe(engine::ClassBuilder<TwinkleStar>& c);
    void onStart() override;
    void Twinkle();
};

} // namespace hivebreak
