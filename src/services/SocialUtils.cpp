#include "services/SocialUtils.h"

#include "engine/Log.h"

namespace hivebreak {

// No phone build exists yet, so there is no service to hand these to on any system; the log
// line shows what would have been reported.

void SocialUtils::UnlockAchievement(const std::string& achievementId) {
    if (achievementId.empty()) return;
    engine::Log::message("Achievement " + achievementId + ": no game service here");
}

void SocialUtils::PostScore(std::int64_t score, const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    engine::Log::message("Score " + std::to_string(score) + " for " + leaderboardId + ": no game service here");
}

void SocialUtils::ShowLeaderBoard(const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    engine::Log::message("Leaderboard " + leaderboardId + ": no game service here");
}

} // namespace hivebreak
