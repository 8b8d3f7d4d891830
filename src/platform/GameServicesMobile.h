#pragma once
#include "platform/GameServices.h"

namespace platform {

// The store's game services on a phone build (Google Play Games on Android, Game Center on
// iOS). Built only for Android and iOS; the desktop never links the stores' SDKs.
class GameServicesMobile final : public GameServices {
public:
    void activate() override;
    void authenticate(SignedIn done) override;
    void authenticate(SignedInWithMessage done) override;
    bool isAuthenticated() const override;
    std::string userId() const override;
    void reportProgress(const std::string& achievementId, double percent, Reported done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Reported done) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void signOut() override;

private:
    bool signedIn_ = false;
    std::string userId_;
};

} // namespace platform
