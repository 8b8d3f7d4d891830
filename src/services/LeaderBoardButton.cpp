/*
 * Looks up the mission manager once at creation, then reads the board's id from it at each press,
 * so the id is the one the manager holds at that moment.
 */
#include "services/LeaderBoardButton.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "services/RunningPlatform.h"
#include "services/SocialUtils.h"

namespace hivebreak {

HB_COMPONENT(LeaderBoardButton);

void LeaderBoardButton::describe(engine::ClassBuilder<LeaderBoardButton>& c) {
    c.method("showLeaderboard", &LeaderBoardButton::showLeaderboard);
}

void LeaderBoardButton::onCreate() {
    if (engine::SceneObject* map = engine::Engine::instance().findWithTag(tags::Map))
        manager = map->getComponent<ChallengeManager>();
}

void LeaderBoardButton::showLeaderboard() {
    // Empty when no object has the Map tag or that object has no ChallengeManager; the press then
    // does nothing.
    const ChallengeManager* m = manager.get();
    if (!m) return;
    if (RunningPlatform::isAndroid()) SocialUtils::_ShowLeaderBoard(m->AndroidLeaderboardId);
    else if (RunningPlatform::isIOS()) SocialUtils::_ShowLeaderBoard(m->IosLeaderboardId);
}

} // namespace hivebreak
