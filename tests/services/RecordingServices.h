/*
 * Replaces the game service and the analytics service in tests with versions that note what they
 * are asked to send. The Installed structs put one in place as a member and give typed access to
 * it through * and ->. Answers come from public fields that the test sets beforehand, and
 * callbacks run inside the call, so the outcome can be checked straight after it. Both sign-in
 * overloads share one helper.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/GameServices.h"

namespace hbtest {

// A game service that records every call and answers as the test scripts it, at once.
class RecordingGameServices final : public platform::GameServices {
public:
    struct Call {
        std::string op;     // "activate", "authenticate", "progress", "banner", "score", "achievements", "leaderboard", "signOut"
        std::string id;     // achievement or leaderboard id
        double value = 0;   // progress percent or score
        // Set from the caller only for the "banner" op; the other ops store false.
        bool banner = false;
    };
    std::vector<Call> calls;
    bool signInSucceeds = true;
    std::string refusal = "user refused";
    bool reportsSucceed = true;
    // Changed by sign-in and sign-out, and tests may also set it directly.
    bool signedIn = false;
    std::string user = "player-7";

    // The ops called, in order.
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.op);
        return out;
    }

    void activate() override { calls.push_back({"activate", "", 0, false}); }
    void authenticate(SignedIn done) override {
        // The state changes before the callback runs, so the callback already sees the new
        // isAuthenticated() and userId().
        signIn();
        done(signInSucceeds);
    }
    void authenticate(SignedInWithMessage done) override {
        signIn();
        done(signInSucceeds, signInSucceeds ? "" : refusal);
    }
    // This query and userId() leave no entry in calls.
    bool isAuthenticated() const override { return signedIn; }
    std::string userId() const override { return signedIn ? user : ""; }
    void reportProgress(const std::string& id, double percent, Reported done) override {
        calls.push_back({"progress", id, percent, false});
        // The callback is optional here, while the sign-in overloads call theirs without a check.
        if (done) done(reportsSucceed);
    }
    void reportWithBanner(const std::string& id, double percent, bool banner) override {
        calls.push_back({"banner", id, percent, banner});
    }
    void reportScore(std::int64_t score, const std::string& id, Reported done) override {
        // Stored as a double, which keeps whole scores exact up to 2 to the 53rd.
        calls.push_back({"score", id, static_cast<double>(score), false});
        if (done) done(reportsSucceed);
    }
    void showAchievements() override { calls.push_back({"achievements", "", 0, false}); }
    void showLeaderboard(const std::string& id) override { calls.push_back({"leaderboard", id, 0, false}); }
    void signOut() override {
        calls.push_back({"signOut", "", 0, false});
        signedIn = false;
    }

private:
    void signIn() {
        calls.push_back({"authenticate", "", 0, false});
        // A refused attempt also ends an earlier sign-in.
        signedIn = signInSucceeds;
    }
};

// Installs a RecordingGameServices for the test's life.
struct InstalledGameServices {
    platform::GameServices::Installation installation{std::make_unique<RecordingGameServices>()};
    // The cast holds because the member above is built with this very type.
    RecordingGameServices& operator*() const { return static_cast<RecordingGameServices&>(installation.object()); }
    // The first * after & applies operator* above to the struct that the second one yields.
    RecordingGameServices* operator->() const { return &**this; }
};

// An analytics service that records the events.
class RecordingAnalytics final : public platform::AnalyticsService {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };
    std::vector<Event> events;
    void customEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
};

// Works as InstalledGameServices does, for analytics.
struct InstalledAnalytics {
    platform::AnalyticsService::Installation installation{std::make_unique<RecordingAnalytics>()};
    RecordingAnalytics& operator*() const { return static_cast<RecordingAnalytics&>(installation.object()); }
    RecordingAnalytics* operator->() const { return &**this; }
};

} // namespace hbtest
