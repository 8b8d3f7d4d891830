#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace hivebreak {
class ChallengeManager;
}

namespace hivebreak::daily {

// In the mission scene: a daily run's attempt is marked made when the run starts, and its
// kills and time are kept when it ends, if it was the day's first attempt on that world.
// `label` (switched off outside daily runs) tells the player whether this run counts.
class DailyResult : public engine::Component {
public:
    engine::ComponentRef<engine::ui::Text> label;
    std::string countedKey = "Daily.Counted";       // the day's first attempt
    std::string notCountedKey = "Daily.NotCounted"; // a later one
    static void describe(engine::ClassBuilder<DailyResult>& c);

    // This run is the one that counts for its day (known once the run has started).
    bool counts() const { return counts_; }

    void onFrame() override;

private:
    engine::ComponentRef<ChallengeManager> manager_;
    bool begun_ = false;
    bool counts_ = false;
    bool finished_ = false;
};

} // namespace hivebreak::daily
