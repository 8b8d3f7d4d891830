/*
 * Checks which game service calls the leaderboard button makes on the desktop, Android and iOS,
 * with a recording service installed to receive them.
 */
#include "RecordingServices.h"
#include "engine/SceneObject.h"
#include "mission/MissionFixture.h"
#include "services/LeaderBoardButton.h"
#include "services/RunningPlatform.h"

namespace {

using hivebreak::RunningPlatform;

class LeaderBoardButtonTest : public hbtest::MissionFixture {};

// The button opens the mission's own board on Android; iOS signs in and shows nothing more.
TEST_F(LeaderBoardButtonTest, OpensTheMissionsBoardForThePlatform) {
    hbtest::InstalledGameServices services;
    startMission(R"("selectedMode": "Endless", "AndroidLeaderboardId": "AndroidJungle", "IosLeaderboardId": "IosJungle")");
    auto* button = engine().createObject("Leaderboard").addComponent<hivebreak::LeaderBoardButton>();
    // Nothing hands the button its manager; it has found the mission's by itself.
    ASSERT_EQ(button->manager.get(), manager);
    button->showLeaderboard();
    // With no override in place the platform counts as the desktop.
    EXPECT_TRUE(services->calls.empty()) << "the desktop";
    {
        RunningPlatform::Override android(RunningPlatform::OS::Android);
        button->showLeaderboard();
        ASSERT_EQ(services->ops(), (std::vector<std::string>{"authenticate", "leaderboard"}));
        EXPECT_EQ(services->calls[1].id, "AndroidJungle");
    }
    // The Android block left the service signed in, so this is reset to make the iOS sign-in
    // visible.
    services->signedIn = false;
    services->calls.clear();
    RunningPlatform::Override ios(RunningPlatform::OS::iOS);
    button->showLeaderboard();
    EXPECT_EQ(services->ops(), (std::vector<std::string>{"authenticate"}));
}

} // namespace
