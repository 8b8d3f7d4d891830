#include "hud/ProgressSlider.h"

#include <cmath>

#include "enemies/BossLife.h"
#include "engine/Engine.h"
#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(ProgressSlider);

void ProgressSlider::describe(engine::ClassBuilder<ProgressSlider>& c) {
    c.field("initialLife", &ProgressSlider::initialLife);
}

void ProgressSlider::setMaximum(float maximum) {
    if (auto* s = slider.get()) s->setRange(s->minValue, maximum);
}

void ProgressSlider::onCreate() {
    manager = ChallengeManager::find();
    slider = getComponent<engine::ui::Slider>();
}

namespace {
// A goal of 0 gives no usable fraction: an unbounded one fills the gauge, an undefined one
// leaves it as it is.
void setFraction(engine::ui::Slider& s, float numerator, float denominator) {
    float f = numerator / denominator;
    if (std::isnan(f)) return;
    if (std::isinf(f)) f = f > 0.0f ? s.maxValue : s.minValue;
    s.setValue(f);
}
} // namespace

void ProgressSlider::onFrame() {
    // The level can arrive after the interface.
    if (!manager) manager = ChallengeManager::find();
    const ChallengeManager* m = manager.get();
    engine::ui::Slider* s = slider.get();
    if (!m || !s) return;
    switch (m->progressMeasure()) {
    case mission::ProgressMeasure::BossLife:
        if (const BossLife* b = boss.get()) {
            bossHandedOver_ = true;
            s->setRange(0.0f, initialLife);
            s->setValue(b->lifePoints);
        } else if (bossHandedOver_) {
            s->setValue(0.0f); // the boss blew apart: its gauge stays empty, not full again
        } else {
            s->setValue(initialLife);
        }
        break;
    case mission::ProgressMeasure::Kills:
        setFraction(*s, static_cast<float>(m->totalKills), static_cast<float>(m->goalKills));
        break;
    case mission::ProgressMeasure::Time:
        setFraction(*s, m->remainingTime, m->goalTime);
        break;
    case mission::ProgressMeasure::Nothing:
        break;
    }
}

} // namespace hivebreak
