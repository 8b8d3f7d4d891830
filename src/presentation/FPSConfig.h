#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Asks for the game's frame rate, with vertical sync off, when its scene starts.
class FPSConfig : public engine::Component {
public:
    int frameRate = 30; // frames per second

    static void describe(engine::ClassBuilder<FPSConfig>& c);
    void onCreate() override;
};

} // namespace hivebreak
