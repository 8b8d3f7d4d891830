#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Lets a phone turn the game between its two landscape sides.
class AutoRotation : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AutoRotation>& c);
    void onStart() override;
};

} // namespace hivebreak
