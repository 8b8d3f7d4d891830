#pragma once
#include <cstdint>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace hivebreak {
class ChallengeManager;
}

namespace hivebreak::practice {

// On the mission's HUD: in a practice run, the timer (mm:ss.ff of the mission's played
// frames) and, once the mission is decided, the end panel's line with the mission's best
// practice time (a cleared run is offered to the record first). Both texts start switched off
// and stay so outside practice.
class PracticeClock : public engine::Component {
public:
    engine::ComponentRef<engine::ui::Text> timerText; // the HUD's timer
    engine::ComponentRef<engine::ui::Text> bestText;  // the end panel's best-time line
    std::string bestKey = "Practice.Best";            // "{x}" the best time
    std::string newBestKey = "Practice.NewBest";      // the same, when this run set it
    std::string slowKey = "Practice.Slow";            // after the timer while practice runs slowed

    static void describe(engine::ClassBuilder<PracticeClock>& c);

    // The run's time so far in hundredths of a second (0 outside practice).
    std::int64_t elapsedHundredths() const { return elapsed_; }
    // The level the run plays ("Mayan/05"), as the level chooser carried it in; empty if none.
    static std::string currentLevel();

    // After the frame's game work, so the timer shows this frame's count.
    void onLateFrame() override;
    void onRemove() override;

private:
    void show(engine::ComponentRef<engine::ui::Text>& text, bool on);
    void writeBest(bool isNew);
    engine::ComponentRef<ChallengeManager> manager_;
    std::int64_t elapsed_ = 0;
    bool recorded_ = false;
};

} // namespace hivebreak::practice
