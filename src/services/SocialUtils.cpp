/*
 * Guards each call by platform, then passes it to the game services, whose answers arrive in
 * callbacks that log. Views need a signed-in player: when there is none, the view's opening is
 * wrapped by thenOpen() and runs after a successful sign-in.
 */
#include "services/SocialUtils.h"

#include "engine/Log.h"
#include "platform/GameServices.h"
#include "platform/PreferenceStore.h"
#include "services/RunningPlatform.h"

namespace hivebreak {

HB_COMPONENT(SocialUtils);

namespace {

platform::GameServices& services() { return platform::GameServices::instance(); }

void log(const std::string& text) { engine::Log::message(text); }

// The callback of a sign-in asked for by a button: the view opens once signed in.
platform::GameServices::SignedInWithMessage thenOpen(std::function<void()> open) {
    // The lambda owns `open`, since the answer may come after thenOpen() has returned.
    return [open = std::move(open)](bool success, const std::string& message) {
        if (success) open();
        else log("Error with authentication " + message);
    };
}

} // namespace

void SocialUtils::describe(engine::ClassBuilder<SocialUtils>& c) {
    c.method("showAchievements", &SocialUtils::showAchievements).method("ShowLeaderBoard", &SocialUtils::ShowLeaderBoard);
}

void SocialUtils::onCreate() { Authenticate(); }

void SocialUtils::Authenticate() {
    if (RunningPlatform::isAndroid()) {
        // Activation comes before the stored refusal is looked at, so the service is active for a
        // later sign-in from a button.
        services().activate();
        // Any value but 0 skips the automatic sign-in. This class never resets it, and the
        // sign-ins made to open a view do not look at it.
        if (platform::PreferenceStore::instance().getInt(cancelKey, 0) != 0) return;
        services().authenticate([](bool success, const std::string& message) {
            if (success) {
                log("User authenticated ");
                log("Player ID " + services().userId());
            } else {
                platform::PreferenceStore& store = platform::PreferenceStore::instance();
                // Any failed sign-in counts as a refusal here, whatever the message says.
                store.setInt(cancelKey, 1);
                store.save();
                log("Error with authentication " + message);
            }
        });
    } else if (RunningPlatform::isIOS()) {
        // The callback takes no message, and a failure stores nothing, so iOS tries again at the
        // next creation.
        services().authenticate([](bool success) { log(success ? "User authenticated" : "Error with authentication"); });
    }
}

void SocialUtils::RevealAchievement(const std::string& achievementId) {
    if (!RunningPlatform::isMobile()) return;
    services().reportProgress(achievementId, 0.0, [](bool success) {
        log(success ? "Achievement revealed" : "Error revealing achievement");
    });
}

void SocialUtils::UnlockAchievement(const std::string& achievementId) {
    if (RunningPlatform::isAndroid()) {
        services().reportProgress(achievementId, 100.0, [](bool success) {
            log(success ? "Achievement unlocked" : "Error unlocking achievement");
        });
    } else if (RunningPlatform::isIOS()) {
        // No callback is passed, so this path logs no outcome here.
        services().reportWithBanner(achievementId, 100.0, true);
    }
}

void SocialUtils::PostScore(std::int64_t score, const std::string& leaderboardId) {
    if (!RunningPlatform::isMobile()) return;
    services().reportScore(score, leaderboardId, [](bool success) {
        log(success ? "Score posted" : "Error with score posting");
    });
}

void SocialUtils::_showAchievements() {
    if (!RunningPlatform::isMobile()) return;
    if (services().isAuthenticated()) {
        services().showAchievements();
        return;
    }
    // A failure here is only logged; unlike in Authenticate(), cancelKey stays as it was.
    services().authenticate(thenOpen([] { services().showAchievements(); }));
}

void SocialUtils::_ShowLeaderBoard(const std::string& leaderboardId) {
    if (!RunningPlatform::isMobile()) return;
    if (services().isAuthenticated()) {
        // Game Center's board view is not opened; signing in is all iOS does here.
        if (RunningPlatform::isAndroid()) services().showLeaderboard(leaderboardId);
        return;
    }
    // The id is captured by value because the caller's string may be gone when the answer arrives.
    services().authenticate(thenOpen([leaderboardId] {
        if (RunningPlatform::isAndroid()) services().showLeaderboard(leaderboardId);
    }));
}

void SocialUtils::SignOut() {
    // Leaves cancelKey alone, so the next Authenticate() may sign in again.
    if (RunningPlatform::isAndroid() && services().isAuthenticated()) services().signOut();
}

void SocialUtils::showAchievements() { _showAchievements(); }

void SocialUtils::ShowLeaderBoard(const std::string& leaderboardId) { _ShowLeaderBoard(leaderboardId); }

} // namespace hivebreak
