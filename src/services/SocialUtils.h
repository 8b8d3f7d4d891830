#pragma once
#include <cstdint>
#include <string>

namespace hivebreak {

// The game-services platform (achievements, leaderboards) behind one face. A static class.
// Only Android and iOS have a service; elsewhere each call logs what it would have sent.
class SocialUtils {
public:
    SocialUtils() = delete;

    static void UnlockAchievement(const std::string& achievementId);
    static void PostScore(std::int64_t score, const std::string& leaderboardId);
    static void ShowLeaderBoard(const std::string& leaderboardId);
};

} // namespace hivebreak
