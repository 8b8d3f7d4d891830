// Phone builds only: the desktop build compiles nothing here.
#if defined(__ANDROID__) || defined(HB_IOS)

#include "platform/GameServicesMobile.h"

namespace platform {

// Each call is where the store's SDK is handed the request; until a phone build links one,
// sign-in is refused and every report fails, so the game's fallbacks are what runs.

void GameServicesMobile::activate() {}

void GameServicesMobile::authenticate(SignedIn done) {
    if (done) done(false);
}

void GameServicesMobile::authenticate(SignedInWithMessage done) {
    if (done) done(false, "no game-services SDK in this build");
}

bool GameServicesMobile::isAuthenticated() const { return signedIn_; }

std::string GameServicesMobile::userId() const { return userId_; }

void GameServicesMobile::reportProgress(const std::string&, double, Reported done) {
    if (done) done(false);
}

void GameServicesMobile::reportScore(std::int64_t, const std::string&, Reported done) {
    if (done) done(false);
}

void GameServicesMobile::showAchievements() {}

void GameServicesMobile::showLeaderboard(const std::string&) {}

void GameServicesMobile::signOut() {
    signedIn_ = false;
    userId_.clear();
}

} // namespace platform

#endif
