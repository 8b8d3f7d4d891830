#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Installation.h"

namespace platform {

// The phone's game-services platform (sign-in, achievements, leaderboards) behind one face. The
// installed service is the running platform's; with none installed every call is answered by a
// service that does nothing and never calls back. Callbacks may come later, on the game thread.
class GameServices {
public:
    // Sign-in result: success only.
    using SignedIn = std::function<void(bool success)>;
    // Sign-in result with the service's message (empty on success).
    using SignedInWithMessage = std::function<void(bool success, const std::string& message)>;
    // Result of a report (progress or score).
    using Reported = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    // Makes this service the one the platform's calls go to (Google Play Games on Android).
    virtual void activate() = 0;
    // Signs the local user in; `done` gets whether that worked.
    virtual void authenticate(SignedIn done) = 0;
    // Signs the local user in; `done` gets whether that worked and the service's message.
    virtual void authenticate(SignedInWithMessage done) = 0;
    // True once the local user is signed in.
    virtual bool isAuthenticated() const = 0;
    // The signed-in user's id; empty when nobody is.
    virtual std::string userId() const = 0;
    // Reports an achievement's progress in percent (0 reveals it, 100 unlocks it).
    virtual void reportProgress(const std::string& achievementId, double percent, Reported done) = 0;
    // Reports a score to the leaderboard `leaderboardId`.
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Reported done) = 0;
    // Game Center's achievement reporter: progress in percent, with the completion banner shown
    // when `showBanner`; no result comes back. Plain reportProgress without a callback unless
    // the service has its own.
    virtual void reportWithBanner(const std::string& achievementId, double percent, bool showBanner) {
        (void)showBanner;
        reportProgress(achievementId, percent, {});
    }
    // Opens the platform's achievements view.
    virtual void showAchievements() = 0;
    // Opens the platform's view of the leaderboard `leaderboardId`.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    // Signs the local user out.
    virtual void signOut() = 0;

    // The installed service, or one that does nothing.
    static GameServices& instance();

    // Installs a service as instance() for as long as it lives (nesting, reverse order).
    using Installation = engine::Installation<GameServices>;
};

} // namespace platform
