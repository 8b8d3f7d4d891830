#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;

// A button that opens the current mission's leaderboard on the phone's game services.
class LeaderBoardButton : public engine::Component {
public:
    engine::ComponentRef<ChallengeManager> manager; // the mission manager on the object tagged "Map"

    static void describe(engine::ClassBuilder<LeaderBoardButton>& c);
    // Finds the mission manager.
    void onCreate() override;
    // Opens the mission's board: AndroidLeaderboardId on Android, IosLeaderboardId on iOS.
    void showLeaderboard();
};

} // namespace hivebreak
