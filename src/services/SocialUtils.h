#pragma once
#include <cstdint>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The phones' game services (sign-in, achievements, leaderboards) behind one face: each call
// goes to platform::GameServices on Android and iOS and returns at once elsewhere. Failures are
// only logged; play never waits for a service. Placed in a scene, it signs in at creation, and
// its instance forms are what buttons call.
class SocialUtils : public engine::Component {
public:
    // The preference that stops automatic sign-in on Android once a sign-in failed.
    static constexpr const char* cancelKey = "CancelGPGS";

    static void describe(engine::ClassBuilder<SocialUtils>& c);
    // Signs in, as Authenticate() does.
    void onCreate() override;

    // Android: activates the service and, unless sign-in was refused before, signs in (a refusal
    // stores CancelGPGS = 1). iOS: signs in. Logs the outcome.
    static void Authenticate();
    // Reports progress 0 for `achievementId` (shows a hidden achievement).
    static void RevealAchievement(const std::string& achievementId);
    // Reports progress 100 for `achievementId`; on iOS through the Game Center reporter, banner on.
    static void UnlockAchievement(const std::string& achievementId);
    // Reports `score` to the leaderboard `leaderboardId`.
    static void PostScore(std::int64_t score, const std::string& leaderboardId);
    // Opens the achievements view, signing in first if needed.
    static void _showAchievements();
    // Opens the leaderboard `leaderboardId` (Android), signing in first if needed.
    static void _ShowLeaderBoard(const std::string& leaderboardId);
    // Android, signed in: signs out.
    static void SignOut();

    // For buttons: _showAchievements().
    void showAchievements();
    // For buttons: _ShowLeaderBoard(leaderboardId).
    void ShowLeaderBoard(const std::string& leaderboardId);
};

} // namespace hivebreak
