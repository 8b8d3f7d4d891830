/*
 * Checks how the social and analytics code behaves on Android, iOS and the desktop, by overriding
 * the platform and recording what reaches the services. The fixture gives each test a new
 * preference store and a new recording service; the tests then compare the ordered operations, the
 * log and the stored refusal. Sign-in state lives in the recording service and carries over from
 * call to call, so clearing the call list does not sign anyone out. The last tests cover the
 * analytics events and the objects that belong to one platform.
 */
#include "EngineFixture.h"
#include "RecordingServices.h"
#include "engine/SceneObject.h"
#include "platform/PreferenceStore.h"
#include "progress/StatsUtil.h"
#include "services/AnalyticsUtil.h"
#include "services/PlatformChecker.h"
#include "services/RunningPlatform.h"
#include "services/SocialUtils.h"
#include "services/StatsAnalytics.h"

namespace {

using hivebreak::RunningPlatform;
using hivebreak::SocialUtils;
using OS = RunningPlatform::OS;
using Ops = std::vector<std::string>;

// The test framework builds a new fixture for each test, so a refusal stored by one is not seen by
// the next.
class SocialUtilsTest : public hbtest::EngineFixture {
protected:
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    hbtest::InstalledGameServices services;
    platform::PreferenceStore& store() { return prefs.store(); }
};

TEST_F(SocialUtilsTest, AndroidSignInLogsThePlayer) {
    RunningPlatform::Override android(OS::Android);
    SocialUtils::Authenticate();
    // The order counts: activation comes before the sign-in.
    EXPECT_EQ(services->ops(), (Ops{"activate", "authenticate"}));
    EXPECT_TRUE(log.contains("User authenticated "));
    // This is the recording service's default user, which it gives out only while signed in, so
    // the id has to be read after the sign-in succeeds.
    EXPECT_TRUE(log.contains("Player ID player-7"));
    EXPECT_FALSE(store().hasKey(SocialUtils::cancelKey));
}

// A refused sign-in is not tried again at start, but the achievements button still asks.
TEST_F(SocialUtilsTest, AndroidRefusalStopsAutomaticSignInButNotTheButtons) {
    RunningPlatform::Override android(OS::Android);
    services->signInSucceeds = false;
    SocialUtils::Authenticate();
    // The refusal is kept as 1 under this key, which is what the next start goes by.
    EXPECT_EQ(store().getInt(SocialUtils::cancelKey), 1);
    EXPECT_TRUE(log.contains("Error with authentication user refused"));

    services->calls.clear();
    SocialUtils::Authenticate(); // the next start
    // The service is still activated; only the sign-in is left out.
    EXPECT_EQ(services->ops(), (Ops{"activate"}));

    services->calls.clear();
    SocialUtils::_showAchievements();
    EXPECT_EQ(services->ops(), (Ops{"authenticate"})) << "refused again: no view";
    // One line comes from the first start and one from the button. The start in between made no
    // attempt and logged nothing.
    EXPECT_EQ(log.count("Error with authentication user refused"), 2);

    services->calls.clear();
    services->signInSucceeds = true;
    SocialUtils::_showAchievements();
    EXPECT_EQ(services->ops(), (Ops{"authenticate", "achievements"}));
    SocialUtils::_showAchievements();
    // The calls were not cleared in between, so the list has grown by one view only.
    EXPECT_EQ(services->ops(), (Ops{"authenticate", "achievements", "achievements"})) << "signed in: no second prompt";
}

TEST_F(SocialUtilsTest, IosSignInNeverStoresTheRefusal) {
    RunningPlatform::Override ios(OS::iOS);
    SocialUtils::Authenticate();
    EXPECT_TRUE(log.contains("User authenticated"));
    // The first sign-in succeeded, so the state is reset to have the second attempt start signed
    // out.
    services->signedIn = false;
    services->signInSucceeds = false;
    SocialUtils::Authenticate();
    EXPECT_TRUE(log.contains("Error with authentication"));
    EXPECT_EQ(services->ops(), (Ops{"authenticate", "authenticate"})) << "no activation on iOS";
    // On Android the same refusal would have left a 1 here.
    EXPECT_FALSE(store().hasKey(SocialUtils::cancelKey));
}

// Each report on each phone, delivered and refused: what reaches the service and what is logged.
TEST_F(SocialUtilsTest, ReportsReachTheServiceAndLogTheirOutcome) {
    struct Case {
        OS os;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*call)();
        hbtest::RecordingGameServices::Call sent;
        const char* delivered;
        const char* refused;
    };
    // Revealing sends 0 percent and unlocking sends 100. Unlocking on iOS has no row because it
    // goes out as a "banner" op, which the next test covers.
    const Case cases[] = {
        {OS::Android, [] { SocialUtils::RevealAchievement("boss"); }, {"progress", "boss", 0, false}, "Achievement revealed",
         "Error revealing achievement"},
        {OS::iOS, [] { SocialUtils::RevealAchievement("boss"); }, {"progress", "boss", 0, false}, "Achievement revealed",
         "Error revealing achievement"},
        {OS::Android, [] { SocialUtils::UnlockAchievement("boss"); }, {"progress", "boss", 100, false}, "Achievement unlocked",
         "Error unlocking achievement"},
        {OS::Android, [] { SocialUtils::PostScore(4321, "JungleEndless"); }, {"score", "JungleEndless", 4321, false},
         "Score posted", "Error with score posting"},
        {OS::iOS, [] { SocialUtils::PostScore(4321, "JungleEndless"); }, {"score", "JungleEndless", 4321, false},
         "Score posted", "Error with score posting"},
    };
    for (const Case& c : cases) {
        RunningPlatform::Override os(c.os);
        // Each row runs twice, first delivered and then refused, which makes ten passes for the
        // five rows.
        for (bool ok : {true, false}) {
            services->calls.clear();
            services->reportsSucceed = ok;
            // Without this, "Score posted" from the Android row would satisfy the check for the
            // iOS row.
            log.clear();
            c.call();
            // Fatal, because the lines below read the first entry.
            ASSERT_EQ(services->calls.size(), 1u) << c.delivered;
            EXPECT_EQ(services->calls[0].op, c.sent.op);
            EXPECT_EQ(services->calls[0].id, c.sent.id);
            EXPECT_EQ(services->calls[0].value, c.sent.value);
            EXPECT_TRUE(log.contains(ok ? c.delivered : c.refused)) << c.delivered << " ok=" << ok;
        }
    }
}

// A banner report takes no callback, so there is no delivered or refused outcome to check as in
// the table above.
TEST_F(SocialUtilsTest, IosUnlocksThroughTheGameCenterReporterWithTheBanner) {
    RunningPlatform::Override ios(OS::iOS);
    SocialUtils::UnlockAchievement("allMissions");
    ASSERT_EQ(services->calls.size(), 1u);
    EXPECT_EQ(services->calls[0].op, "banner");
    EXPECT_EQ(services->calls[0].id, "allMissions");
    EXPECT_EQ(services->calls[0].value, 100);
    EXPECT_TRUE(services->calls[0].banner);
}

// Android opens the board it was asked for, after a sign-in if needed; iOS only signs in.
TEST_F(SocialUtilsTest, LeaderboardViewsAndSignOut) {
    {
        RunningPlatform::Override android(OS::Android);
        SocialUtils::_ShowLeaderBoard("DesertEndless");
        EXPECT_EQ(services->ops(), (Ops{"authenticate", "leaderboard"}));
        EXPECT_EQ(services->calls[1].id, "DesertEndless");
        SocialUtils::SignOut();
        EXPECT_EQ(services->calls.back().op, "signOut");
        // Emptied so that the second sign-out has to add nothing by itself.
        services->calls.clear();
        SocialUtils::SignOut();
        EXPECT_TRUE(services->calls.empty()) << "not signed in";
    }
    RunningPlatform::Override ios(OS::iOS);
    SocialUtils::_ShowLeaderBoard("DesertEndless");
    // The Android block ended signed out, so the first of these two calls signs in and the second
    // finds the player signed in and adds nothing.
    SocialUtils::_ShowLeaderBoard("DesertEndless");
    EXPECT_EQ(services->ops(), (Ops{"authenticate"}));
    SocialUtils::SignOut();
    EXPECT_EQ(services->ops(), (Ops{"authenticate"})) << "iOS keeps its sign-in";
}

// No platform override is made here, so everything runs as on the desktop. Both the component's
// methods and the static functions are called.
TEST_F(SocialUtilsTest, TheDesktopSendsNothing) {
    hbtest::InstalledAnalytics analytics;
    // Creating the component signs in on Android, so its creation is part of what must stay silent
    // here.
    auto* social = engine().createObject("Social").addComponent<SocialUtils>();
    social->showAchievements();
    social->ShowLeaderBoard("JungleEndless");
    SocialUtils::RevealAchievement("boss");
    SocialUtils::UnlockAchievement("boss");
    SocialUtils::PostScore(10, "JungleEndless");
    SocialUtils::_showAchievements();
    SocialUtils::_ShowLeaderBoard("JungleEndless");
    SocialUtils::SignOut();
    EXPECT_TRUE(services->calls.empty());
    // Not even a log line is written, neither for success nor for failure.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(store().hasKey(SocialUtils::cancelKey));
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(SocialUtilsTest, TheComponentSignsInAtCreation) {
    RunningPlatform::Override android(OS::Android);
    auto* social = engine().createObject("Social").addComponent<SocialUtils>();
    EXPECT_EQ(services->ops(), (Ops{"activate", "authenticate"}));
    // The sign-in at creation succeeded, so both views open without another "authenticate".
    social->showAchievements();
    social->ShowLeaderBoard("SpaceEndless");
    EXPECT_EQ(services->ops(), (Ops{"activate", "authenticate", "achievements", "leaderboard"}));
    EXPECT_EQ(services->calls.back().id, "SpaceEndless");
}

TEST_F(SocialUtilsTest, AnalyticsEventsCarryTheirNamedParameters) {
    hbtest::InstalledAnalytics analytics;
    using P = platform::AnalyticsService::Parameters;
    // The kills go in as the whole number 41 and are expected as 41.0f in the event.
    hivebreak::AnalyticsUtil::registerLevelFinished("Jungle 3", "Robot", "cleared", "TimeLimit", 83.5f, 41);
    store().setInt(hivebreak::StatsUtil::usedDeployments, 3);
    store().setInt(hivebreak::StatsUtil::deaths, 4);
    store().setInt(hivebreak::StatsUtil::shotsFired, 900);
    store().setInt(hivebreak::StatsUtil::enemyKills, 250);
    // The totals are stored before the component is created, so they are in place whenever it
    // reads them.
    engine().createObject("Stats").addComponent<hivebreak::StatsAnalytics>();
    tick();
    // The level result is sent by the direct call above and so comes first; the component's event
    // follows by the end of its first tick.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "LevelResult");
    EXPECT_EQ(analytics->events[0].parameters, (P{{"LevelName", "Jungle 3"},
                                                  {"Character", "Robot"},
                                                  {"Status", "cleared"},
                                                  {"ChallengeType", "TimeLimit"},
                                                  {"TotalTime", 83.5f},
                                                  {"TotalKills", 41.0f}}));
    EXPECT_EQ(analytics->events[1].name, "Stats");
    EXPECT_EQ(analytics->events[1].parameters,
              (P{{"Deployments Used", 3}, {"Deaths", 4}, {"Shots Fired", 900}, {"Enemies defeated", 250}}));
}

TEST_F(SocialUtilsTest, PlatformCheckerKeepsOnlyItsPlatformsObjects) {
    for (OS running : {OS::Android, OS::iOS, OS::Other}) {
        RunningPlatform::Override os(running);
        engine::SceneObject& button = engine().createObject("GooglePlayButton");
        // Set between creation and the tick, so the checker has its platform by the time the frame
        // runs.
        button.addComponent<hivebreak::PlatformChecker>()->platform = OS::Android;
        tick();
        // The button stays on in the Android pass and is switched off in the iOS and Other passes.
        EXPECT_EQ(button.activeSelf(), running == OS::Android) << static_cast<int>(running);
        // Removed so that the next pass starts with a new, active button.
        button.remove();
    }
}

} // namespace
