#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Slider.h"
#include "mission/BossGauge.h"

namespace hivebreak {

class ChallengeManager;

// The mission gauge: kills or time over the goal, or a boss's life.
class ProgressSlider : public BossGauge {
public:
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::ui::Slider> slider;
    float currentLife = 0.0f; // nothing reads it

    static void describe(engine::ClassBuilder<ProgressSlider>& c);
    // Sets the maximum of the gauge's slider (a boss's configured life).
    void setMaximum(float maximum) override;

    void onCreate() override;
    void onFrame() override;

private:
    bool bossHandedOver_ = false; // once the boss has taken the gauge, its removal means dead
};

} // namespace hivebreak
