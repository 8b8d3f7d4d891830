#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Slider.h"

namespace hivebreak {

class BossLife;
class ChallengeManager;

// The mission gauge: kills or time over the goal, or a boss's life.
class ProgressSlider : public engine::Component {
public:
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::ui::Slider> slider;
    engine::ComponentRef<BossLife> boss; // set by the boss once its gauge is full
    float initialLife = 0.0f;            // the boss life shown while filling, then its full life
    float currentLife = 0.0f;            // nothing reads it

    static void describe(engine::ClassBuilder<ProgressSlider>& c);
    // Sets the maximum of the gauge's slider (a boss's configured life).
    void setMaximum(float maximum);

    void onCreate() override;
    void onFrame() override;
};

} // namespace hivebreak
