#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {
class ChallengeManager;
}

namespace hivebreak::daily {

// In the mission scene: a daily run's attempt is marked made when the run starts, and its
// kills and time are kept when it ends, if it was the day's first attempt on that world.
class DailyResult : public engine::Component {
public:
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
