#include "platform/GameServices.h"

namespace platform {

namespace {

// No service: every call returns at once and nothing calls back.
class NoGameServices final : public GameServices {
public:
    void activate() override {}
    // The callback is dropped: the caller hears nothing, not even a failure.
    void authenticate(SignedIn) override {}
    void authenticate(SignedInWithMessage) override {}
    bool isAuthenticated() const override { return false; }
    std::string userId() const override { return {}; }
    void reportProgress(const std::string&, double, Reported) override {}
    void reportScore(std::int64_t, const std::string&, Reported) override {}
    void showAchievements() override {}
    void showLeaderboard(const std::string&) override {}
    void signOut() override {}
};

} // namespace

GameServices& GameServices::instance() {
    static NoGameServices none;
    GameServices* s = Installation::current();
    return s ? *s : none;
}

} // namespace platform
