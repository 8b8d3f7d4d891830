#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;
class LevelSelectionScript;

// The next-mission button of the end panel: there only after a cleared mission that unlocks one.
class NextLevel : public engine::Component {
public:
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<LevelSelectionScript> chooser;

    static void describe(engine::ClassBuilder<NextLevel>& c);
    // Goes to the first mission this one unlocks (or the credits after the last).
    void setNextLevel();

    void onCreate() override;
    void onFrame() override;

private:
    void leaveRow();
};

} // namespace hivebreak
