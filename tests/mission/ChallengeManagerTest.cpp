/*
 * Starts missions from short JSON fields and checks how ChallengeManager sets itself up, judges
 * its rules, ends and records the result. A test calls startMission, then play, and then changes
 * kills, the clock or the enemy count by hand and runs frames. A decision sets the result, text,
 * music and unlocks at once, and the end state follows a second later, so many tests check both
 * moments. The preference store, template pool and log are shared with the code under test and
 * serve as evidence of what it did. The last tests cover the brief, the share text and the
 * platform services.
 */
#include <algorithm>
#include <cmath>

#include "MissionFixture.h"
#include "audio/AudioManager.h"
#include "mission/TileMap.h"
#include "mission/Tutorial.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "platform/TemplatePool.h"
#include "flow/Scenes.h"
#include "progress/DeploymentUtil.h"
#include "progress/LocalRecords.h"
#include "progress/Settings.h"
#include "progress/StatsUtil.h"
#include "services/RunningPlatform.h"
#include "services/RecordingServices.h"

namespace {

using hivebreak::ChallengeManager;
using Mode = ChallengeManager::LevelMode;
using Result = ChallengeManager::ChallengeResult;
using engine::LogLevel;

// Unlock flags, owned items and statistics are all read back through this one store.
platform::PreferenceStore& prefs() { return platform::PreferenceStore::instance(); }

// Adds nothing to the mission fixture; the separate type gives these tests their own suite name.
class ChallengeManagerTest : public hbtest::MissionFixture {};

// What each rule does to the clock and the kill count a level stored.
TEST_F(ChallengeManagerTest, CreationSetsTheClockAndKillsByMode) {
    struct Case {
        const char* mode;
        float time;
        int kills;
    };
    // The level stores 7 seconds and 4 kills, so a reset can be told from a kept value. TimeLimit
    // starts from the goal of 90, EnemyKills and BossBattle keep the 7, and the rest start at 0.
    // The kill count is kept for PortalTouch and BossBattle and cleared for the others.
    const Case cases[] = {{"TimeLimit", 90, 0}, {"Survival", 0, 0}, {"EnemyKills", 7, 0}, {"AmmoLimit", 0, 0},
                          {"PortalTouch", 0, 4}, {"BodyGuard", 0, 0}, {"Endless", 0, 0}, {"BossBattle", 7, 4}};
    for (const Case& c : cases) {
        auto tpl = templateFrom(levelJson(std::string(R"("selectedMode": ")") + c.mode +
                                          R"(", "goalTime": 90, "remainingTime": 7, "totalKills": 4, "activeEnemies": 2)"));
        ASSERT_TRUE(tpl);
        // The values are read without a frame, so they are the work of creation and not of an
        // update.
        auto* m = engine().instantiate(*tpl).getComponent<ChallengeManager>();
        EXPECT_FLOAT_EQ(m->remainingTime, c.time) << c.mode;
        EXPECT_EQ(m->totalKills, c.kills) << c.mode;
        EXPECT_EQ(m->activeEnemies, 2) << c.mode << ": live enemies are the level's own count";
    }
}

// play is not called here: what the manager looks up, switches off and creates must be ready
// before the mission begins.
TEST_F(ChallengeManagerTest, CreationFindsItsPanelsAndMakesThePortalPool) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 5, "isTutorial": true,
                    "weaponSpawner": "Prefabs/Pickups/WeaponSpawner")");
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->map);
    EXPECT_EQ(manager->finishText.get(), endText);
    ASSERT_TRUE(manager->unlockPanel);
    EXPECT_FALSE(manager->unlockPanel->activeSelf());
    ASSERT_TRUE(manager->pausePanel);
    EXPECT_FALSE(manager->pausePanel->activeSelf());
    // The flags are joined with "or", so a single one that is true fails the check.
    EXPECT_FALSE(manager->canMove || manager->canJump || manager->canShoot) << "the tutorial unlocks controls itself";
    // The pool holds three portals. Later tests with caps of 1, 2 and 3 enemies count down from
    // the same number, so the size does not follow the cap.
    EXPECT_EQ(platform::TemplatePool::instance().size(manager->map->portalToSpawn.get()), 3);
    EXPECT_TRUE(engine().find("WeaponSpawner(Clone)")) << "one copy of the mission's weapon spawner";
    EXPECT_EQ(manager->msgSystem.get(), engine().findWithTag("MessageCanvas")->getComponent<hivebreak::MessageSystem>());
    EXPECT_EQ(manager->share.get(), share);
}

// With no points there is nowhere to put a portal. A direct call to activatePortal must then do
// nothing, although the enemy count is below the cap.
TEST_F(ChallengeManagerTest, AMapWithoutPortalPointsGetsNoPoolAndOpensNothing) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 5, "maximumEnemies": 3)", false);
    EXPECT_FALSE(platform::TemplatePool::instance().hasPool(manager->map->portalToSpawn.get()));
    manager->activatePortal();
    EXPECT_FALSE(engine().find("EnemySpawner(Clone)"));
}

TEST_F(ChallengeManagerTest, EndlessHighScoreComesFromTheWorldNamedExactly) {
    // Stored before the levels are created, because the manager takes over the high score at
    // creation.
    hivebreak::Settings::setHSMayanEndless(33);
    struct Case {
        const char* name;
        int expected;
    };
    // The name must match in upper and lower case too: "Jungle Endless" takes the stored 33, while
    // "jungle endless" keeps the level's own 12.
    for (const Case& c : {Case{"Jungle Endless", 33}, Case{"jungle endless", 12}, Case{"Desert Endless", hivebreak::Settings::DesertHS}}) {
        auto tpl = templateFrom(levelJson(std::string(R"("selectedMode": "Endless", "InitialHighscore": 12, "displayName": ")") +
                                          c.name + "\""));
        ASSERT_TRUE(tpl);
        EXPECT_EQ(engine().instantiate(*tpl).getComponent<ChallengeManager>()->InitialHighscore, c.expected) << c.name;
    }
}

// A goal of 0 kills is met from the start, so a rule that ran without play would complete the
// level within these ten frames.
TEST_F(ChallengeManagerTest, NothingIsJudgedBeforeTheMissionStarts) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 0)");
    ticks(10);
    EXPECT_FALSE(engine().find("EnemySpawner(Clone)"));
    EXPECT_EQ(log.count("Level Completed"), 0);
    EXPECT_FALSE(endPanelObject->activeSelf());
}

TEST_F(ChallengeManagerTest, TimeLimitClearsOnKillsWhileTimeRemains) {
    startMission(R"("selectedMode": "TimeLimit", "goalKills": 10, "goalTime": 60)");
    play();
    tick();
    // One short of the goal must not clear. The jump to 11 then passes over 10, so the rule has to
    // accept more kills than the goal and not just the exact number.
    manager->totalKills = 9;
    tick();
    EXPECT_EQ(log.count("Level completed!"), 0);
    manager->totalKills += 2; // two enemies dying in the same frame
    tick();
    EXPECT_EQ(log.count("Level completed!"), 1);
    EXPECT_EQ(manager->result, Result::cleared);
    EXPECT_EQ(endText->text, "Mission complete");
    EXPECT_TRUE(endPanelObject->activeSelf());
}

TEST_F(ChallengeManagerTest, TimeLimitFailsWhenTheClockRunsOutOneKillShort) {
    startMission(R"("selectedMode": "TimeLimit", "goalKills": 10, "goalTime": 1)");
    manager->totalKills = 9;
    play();
    // One second is 30 frames, which uses up the goal time of 1. The extra tick takes the clock
    // past zero in case rounding leaves a remainder.
    seconds(1.0f);
    tick();
    // "At least one", because the rule decides again in later frames until the end state begins.
    EXPECT_GE(log.count("Level Failed :("), 1);
    EXPECT_EQ(manager->result, Result::played);
    EXPECT_EQ(endText->text, "Mission failed");
    EXPECT_LT(manager->remainingTime, 0.0f) << "the clock runs on below 0 until the end state";
    EXPECT_TRUE(manager->isGamePlaying);
    // The end state comes one second after the decision. From then on the mission is done and the
    // clock must stand still.
    seconds(1.1f);
    EXPECT_FALSE(manager->isGamePlaying);
    EXPECT_TRUE(manager->isGameDone);
    const float stopped = manager->remainingTime;
    ticks(5);
    EXPECT_FLOAT_EQ(manager->remainingTime, stopped);
}

TEST_F(ChallengeManagerTest, SurvivalClearsInTheFrameTheClockReachesTheGoal) {
    startMission(R"("selectedMode": "Survival", "goalTime": 1)");
    play();
    // 29 frames are about 0.97 seconds, just short of the goal of 1. Two more make 1.03, which
    // leaves a frame of room for rounding in the summed clock.
    ticks(29);
    EXPECT_EQ(log.count("Level Completed"), 0);
    ticks(2);
    EXPECT_GE(log.count("Level Completed"), 1);
}

// A death in the last half second is judged first; the clock reaching its goal decides again.
TEST_F(ChallengeManagerTest, TheSecondDecisionStands) {
    // The audio manager has to exist before the mission ends, as the music clip is how the test
    // sees which decision was applied last.
    auto* audio = spawn("Prefabs/Audio/AudioManager")->getComponent<hivebreak::AudioManager>();
    startMission(R"("selectedMode": "Survival", "goalTime": 2, "levelsToUnlock": ["Mayan/03"],
                    "victoryMusic": "Music/Victory", "defeatMusic": "Music/Defeat")");
    play();
    seconds(1.5f);
    manager->setFailedLevelByKill();
    EXPECT_EQ(manager->result, Result::played);
    EXPECT_TRUE(manager->isGameFailed);
    EXPECT_EQ(audio->currentMusicClip().path(), "Music/Defeat");
    // The death comes at 1.5 seconds and its end state would begin at 2.5. The clock reaches the
    // goal of 2 before that, so the rule still runs and replaces the result, the music and the
    // text.
    seconds(0.6f);
    EXPECT_EQ(manager->result, Result::cleared);
    EXPECT_EQ(prefs().getInt("Mayan/03"), 1);
    EXPECT_EQ(audio->currentMusicClip().path(), "Music/Victory");
    EXPECT_EQ(endText->text, "Mission complete");
}

TEST_F(ChallengeManagerTest, GoalOfNoKillsClearsInTheFirstPlayingFrame) {
    for (const char* mode : {"EnemyKills", "BossBattle", "AmmoLimit"}) {
        startMission(std::string(R"("selectedMode": ")") + mode + R"(", "goalKills": 0)");
        play();
        tick();
        EXPECT_EQ(manager->result, Result::cleared) << mode;
        EXPECT_TRUE(endPanelObject->activeSelf()) << mode;
        // The scene and the log are emptied so that the next mode starts without this mission's
        // manager or messages.
        clearScene();
        log.clear();
    }
}

// With a character on the map: its exit and the analytics event, then the panel twice.
TEST_F(ChallengeManagerTest, TheEndStateRunsOncePerDecisionAndRecordsStatisticsOnce) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3, "displayName": "Jungle 1")");
    addPlayer();
    // The name shows up as the Character field of the analytics line checked below.
    prefs().setString("Character", "Commando");
    play();
    manager->totalKills = 3;
    manager->ammoUsed = 40;
    // 1.2 seconds takes the mission past the one-second delay, so the decisions counted next are
    // complete and must not grow.
    seconds(1.2f);
    const int decisions = log.count("Level Completed");
    seconds(0.5f);
    EXPECT_EQ(log.count("Level Completed"), decisions) << "no decisions once the end state began";
    EXPECT_GE(decisions, 29) << "the rule decides again in every frame of the second";
    EXPECT_TRUE(log.contains("Analytics LevelResult: LevelName=Jungle 1 Character=Commando Status=cleared "
                             "ChallengeType=EnemyKills TotalTime=0.00 TotalKills=3.00"));
    EXPECT_EQ(endMessage->currentState(), "EndMessageVictorySlideIn");
    // The size is asserted first because the next two lines index the list.
    ASSERT_GE(endPanel->delays.size(), 2u);
    EXPECT_EQ(endPanel->delays[0], 3.0f);
    EXPECT_EQ(endPanel->delays[1], 2.0f);
    seconds(1.0f);
    // Each decision leaves an end state pending, and one further request for the panel comes on
    // top: 30 decisions give 31 delays. Exactly one of them is 3 seconds.
    EXPECT_EQ(static_cast<int>(endPanel->delays.size()), decisions + 1) << "every pending end state runs";
    EXPECT_EQ(std::count(endPanel->delays.begin(), endPanel->delays.end(), 3.0f), 1);
    // Many end states have run by now, yet the kills and shots equal those of one mission, so the
    // statistics were added once.
    EXPECT_EQ(prefs().getInt(hivebreak::StatsUtil::enemyKills), 3);
    EXPECT_EQ(prefs().getInt(hivebreak::StatsUtil::shotsFired), 40);
    EXPECT_EQ(prefs().getInt(hivebreak::StatsUtil::deaths), 0);
}

TEST_F(ChallengeManagerTest, AfterADeathThePanelIsAskedForOnceAndTheDeathIsCounted) {
    auto& holder = engine().createObject("Deployments");
    holder.addComponent<hivebreak::DeploymentUtil>();
    // The frame lets the deployment object start up before its count is read. The test compares
    // with that count, so it does not depend on how many there are at first.
    tick();
    const int before = hivebreak::DeploymentUtil::instance()->getDeploymentsLeft();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3)");
    auto& player = addPlayer();
    play();
    tick();
    // The character is removed before the death is reported, so the end state runs without one. It
    // then asks for the panel once, after 2 seconds, and there is no request of 3 seconds as with
    // a living character.
    player.remove();
    manager->setFailedLevelByKill();
    seconds(1.1f);
    EXPECT_EQ(endPanel->delays, std::vector<float>{2.0f});
    // With 0 of 3 kills the rule has nothing to decide, so the reported death stays the one
    // decision.
    EXPECT_EQ(log.count("Level Failed :("), 1);
    EXPECT_EQ(prefs().getInt(hivebreak::StatsUtil::deaths), 1);
    EXPECT_EQ(prefs().getInt(hivebreak::StatsUtil::usedDeployments), 1);
    EXPECT_EQ(hivebreak::DeploymentUtil::instance()->getDeploymentsLeft(), before - 1);
    manager->setFailedLevelByKill();
    EXPECT_EQ(log.count("Level Failed :("), 1) << "reports after the end state are ignored";
}

// A newly won item takes a different way out of the mission: the game stops in the frame of the
// decision and waits for the player. The end state begins only when startFinishedState is called,
// and the statistics are saved then.
TEST_F(ChallengeManagerTest, ANewItemShowsTheUnlockPanelAndStopsTheMission) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 1, "unlockAchievement": true,
                    "achievementType": "WEAPON", "achievementID": "Machinegun", "unlockText": "Unlock.Machinegun",
                    "unlockImage": "Sprites/Weapons/Machinegun", "levelsToUnlock": ["Mayan/03", ""])");
    addPlayer();
    play();
    manager->totalKills = 1;
    tick();
    // The item is stored under its achievement id, and a level under its own name, both as 1.
    EXPECT_EQ(prefs().getInt("Machinegun"), 1);
    EXPECT_EQ(prefs().getInt("Mayan/03"), 1);
    EXPECT_FALSE(prefs().hasKey("")) << "empty entries are skipped";
    EXPECT_TRUE(manager->unlockPanel->activeSelf());
    EXPECT_EQ(unlockText->text, platform::Localizer::instance().text("Unlock.Machinegun"));
    EXPECT_EQ(unlockIcon->image.path(), "Sprites/Weapons/Machinegun");
    EXPECT_FLOAT_EQ(fade->color.a, 0.5f);
    EXPECT_FALSE(manager->isGamePlaying);
    EXPECT_TRUE(manager->isGameDone);
    // Two seconds are well past the usual one-second delay, so an end state left pending would
    // have shown itself in the log by now.
    seconds(2.0f);
    EXPECT_EQ(log.count("Level Completed"), 1) << "the rules stop in the frame of the decision";
    EXPECT_FALSE(log.containsFragment("Analytics")) << "stage one never runs on this path";
    EXPECT_FALSE(manager->statsSaved);
    // The unlock panel's continue control.
    manager->startFinishedState();
    EXPECT_EQ(endPanel->delays, std::vector<float>{2.0f});
    EXPECT_TRUE(manager->statsSaved);
}

TEST_F(ChallengeManagerTest, AnItemAlreadyOwnedShowsNoUnlockPanel) {
    // Owning the item means that its id is already 1 in the store. It has to be written before the
    // decision, which looks there to choose between the unlock panel and the normal end panel.
    prefs().setInt("Robot", 1);
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 0, "unlockAchievement": true,
                    "achievementType": "CHARACTER", "achievementID": "Robot")");
    play();
    tick();
    EXPECT_FALSE(manager->shouldLoadUnlockPanel);
    EXPECT_FALSE(manager->unlockPanel->activeSelf());
    EXPECT_TRUE(endPanelObject->activeSelf());
}

TEST_F(ChallengeManagerTest, AFailedMissionUnlocksNothing) {
    startMission(R"("selectedMode": "TimeLimit", "goalKills": 5, "goalTime": 0.01, "unlockAchievement": true,
                    "achievementType": "MODE", "achievementID": "MayanEndless", "levelsToUnlock": ["Mayan/04"])");
    // The goal time of 0.01 is shorter than one frame of about 0.033 seconds, so a single tick
    // runs the clock out with no kills.
    play();
    tick();
    EXPECT_EQ(manager->result, Result::played);
    EXPECT_FALSE(prefs().hasKey("Mayan/04"));
    EXPECT_FALSE(prefs().hasKey("MayanEndless"));
}

TEST_F(ChallengeManagerTest, EndlessNewHighScoreShowsOnceWhenPassedNotEqualled) {
    // The display name belongs to none of the worlds, so the level's own high score of 5 stays in
    // force. Five kills only equal it; the sixth passes it.
    startMission(R"("selectedMode": "Endless", "displayName": "Test Endless", "InitialHighscore": 5)");
    play();
    manager->totalKills = 5;
    ticks(3);
    EXPECT_FALSE(manager->highscoreBeated);
    manager->totalKills = 6;
    tick();
    EXPECT_TRUE(manager->highscoreBeated);
    // Three frames and one more have run since play, which makes 4/30 of a second.
    EXPECT_NEAR(manager->remainingTime, 4.0f / 30.0f, 1e-4f) << "the endless clock counts up";
}

TEST_F(ChallengeManagerTest, EndlessEndTextAndMusic) {
    auto* audio = spawn("Prefabs/Audio/AudioManager")->getComponent<hivebreak::AudioManager>();
    struct Case {
        int kills;
        float time;
        const char* text;
        const char* music;
    };
    // Seconds are cut off, not rounded, so 75.9 reads 01:15. One kill uses the singular text, tab
    // included. With a high score of 20, 20 kills still play the defeat music and 21 play the
    // victory music.
    const Case cases[] = {{0, 0.5f, "You killed 0 enemies in 00:00", "Music/Defeat"},
                          {1, 75.9f, "You killed 1 enemy\t in 01:15", "Music/Defeat"},
                          {20, 10.0f, "You killed 20 enemies in 00:10", "Music/Defeat"},
                          {21, 10.0f, "You killed 21 enemies in 00:10", "Music/Victory"}};
    for (const Case& c : cases) {
        startMission(R"("selectedMode": "Endless", "InitialHighscore": 20, "victoryMusic": "Music/Victory",
                        "defeatMusic": "Music/Defeat")");
        play();
        manager->totalKills = c.kills;
        manager->remainingTime = c.time;
        // An endless run ends by the player's death, so the call that fails other missions must
        // lead to a cleared result here.
        manager->setFailedLevelByKill();
        EXPECT_EQ(endText->text, c.text);
        EXPECT_EQ(manager->result, Result::cleared) << "an endless run ends cleared";
        EXPECT_FALSE(manager->isGameFailed);
        EXPECT_EQ(audio->currentMusicClip().path(), c.music) << c.kills;
        clearScene();
    }
}

// The pool's free count tells how many portals are open: 3 to begin with, 2 after the first opens,
// still 2 at the cap, and 1 after a death. The enemy count is set by hand, so the test needs no
// real spawns or kills.
TEST_F(ChallengeManagerTest, ThePortalChainPausesAtTheCapAndResumesAfterADeath) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 50, "maximumEnemies": 2, "enemySpawningRate": 1.25)");
    const engine::Template* portal = manager->map->portalToSpawn.get();
    auto& pool = platform::TemplatePool::instance();
    play();
    manager->EnableEnemyPortals();
    EXPECT_EQ(pool.available(portal), 2);
    engine::SceneObject* opened = engine().find("EnemySpawner(Clone)");
    ASSERT_TRUE(opened);
    EXPECT_FLOAT_EQ(opened->getComponent<hivebreak::EnemySpawner>()->spawnRate, 1.25f);
    // The portal stands its own offset above the point (so enemies come out on the floor).
    const engine::Vec2 offset = opened->getComponent<hivebreak::EnemySpawner>()->pointOffset;
    // Takes the portal's own offset away again, so the rest can be compared with the map's points
    // in world coordinates. It is enough that one of them matches.
    const engine::Vec3 at = opened->transform().position() - engine::Vec3(offset.x, offset.y, 0.0f);
    bool onAPoint = false;
    for (auto p : manager->map->portalPoints) onAPoint |= manager->map->toWorld(p) == at;
    EXPECT_TRUE(onAPoint);

    manager->activeEnemies = 2;
    // At the cap the request is not carried out but remembered in areEnemiesMaxedOut. A later
    // frame with fewer enemies picks it up and clears the flag.
    manager->activatePortal();
    EXPECT_TRUE(manager->areEnemiesMaxedOut);
    EXPECT_EQ(pool.available(portal), 2) << "nothing opens at the cap";
    tick();
    EXPECT_EQ(pool.available(portal), 2);
    manager->activeEnemies = 1;
    tick();
    EXPECT_FALSE(manager->areEnemiesMaxedOut);
    EXPECT_EQ(pool.available(portal), 1) << "the first frame after a death reopens a portal";
}

// Both ways that open portals in a normal mission are tried here: the start call, and a drop below
// the cap after a refused request. In a tutorial all three must stay in the pool.
TEST_F(ChallengeManagerTest, TheTutorialNeitherOpensPortalsOnItsOwnNorAfterTheCap) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 5, "maximumEnemies": 1, "isTutorial": true)");
    const engine::Template* portal = manager->map->portalToSpawn.get();
    play();
    manager->EnableEnemyPortals();
    EXPECT_EQ(platform::TemplatePool::instance().available(portal), 3);
    manager->activeEnemies = 1;
    manager->activatePortal();
    manager->activeEnemies = 0;
    tick();
    EXPECT_EQ(platform::TemplatePool::instance().available(portal), 3);
}

TEST_F(ChallengeManagerTest, TheTutorialShowsTheShieldHintAtTheFirstKill) {
    auto& tutorialObject = engine().createObject("Tutorial");
    // The tutorial and its text object are created before the mission, so they are there when the
    // manager starts.
    auto* tutorial = tutorialObject.addComponent<hivebreak::Tutorial>();
    tutorial->shieldMessage = "Tutorial.Shield";
    auto& text = engine().createObject("InstructionText");
    auto* instruction = text.addComponent<engine::ui::Text>();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 5, "maximumEnemies": 3, "isTutorial": true)");
    tick();
    EXPECT_TRUE(tutorialObject.activeSelf()) << "the tutorial mission keeps its tutorial";
    play();
    // The first kill has effects at once, namely the hint text and a portal, which leaves 2 of 3
    // free. The tutorial changes its state and freezes the game later, within 2.1 seconds.
    manager->totalKills = 1;
    tick();
    EXPECT_TRUE(manager->hasShownShieldMessage);
    EXPECT_EQ(instruction->text, platform::Localizer::instance().text("Tutorial.Shield"));
    EXPECT_EQ(platform::TemplatePool::instance().available(manager->map->portalToSpawn.get()), 2) << "and a portal opens";
    EXPECT_EQ(tutorial->currentState, hivebreak::Tutorial::TutorialState::NONE);
    seconds(2.1f);
    EXPECT_EQ(tutorial->currentState, hivebreak::Tutorial::TutorialState::SHIELD);
    EXPECT_EQ(engine().time().timeScale(), 0.0f) << "the hint freezes the game";
    EXPECT_FLOAT_EQ(fade->color.a, 0.8f);
    // The time scale is 0 at this point. Removing the message has to set it back to 1, or the game
    // would stay frozen.
    tutorial->RemoveMessage();
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(ChallengeManagerTest, AClearedFinalMissionFadesToBlackAndAsksForTheEnding) {
    // Declared before the subscription, so the list outlives the callback that writes to it.
    std::vector<int> loaded;
    auto watch = engine().scenes().sceneLoaded.subscribe([&](engine::Scene& scene) { loaded.push_back(scene.buildIndex()); });
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 0, "isFinalLevel": true)");
    addPlayer();
    play();
    tick();
    seconds(1.0f);
    EXPECT_TRUE(endPanel->delays.empty()) << "the ending replaces the end panel";
    // Counted from the end state, the fade is partly done at about 0.6 seconds and complete at
    // 1.2. The ending has not loaded at 4.8 and has by 5.3, either side of the five seconds.
    seconds(0.6f);
    EXPECT_LT(fade->color.a, 1.0f);
    seconds(0.6f);
    EXPECT_GE(fade->color.a, 1.0f);
    seconds(3.6f);
    EXPECT_TRUE(loaded.empty()) << "the ending waits five seconds";
    seconds(0.5f);
    // Asserted because front() on an empty vector is undefined.
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), hivebreak::Scenes::EndingScene);
}

TEST_F(ChallengeManagerTest, ConvertToTime) {
    struct Case {
        float t;
        const char* text;
    };
    // Negative and not-a-number times read as 00:00. Fractions are dropped, and minutes run on
    // past 99 without turning into hours: 6005 seconds are 100 minutes and 5 seconds.
    const Case cases[] = {{-3.0f, "00:00"}, {NAN, "00:00"}, {0.0f, "00:00"}, {59.99f, "00:59"},
                          {75.9f, "01:15"}, {600.0f, "10:00"}, {6005.0f, "100:05"}};
    for (const Case& c : cases) EXPECT_EQ(ChallengeManager::convertToTime(c.t), c.text) << c.t;
}

TEST_F(ChallengeManagerTest, TheBriefIsWrittenFromTheModesTemplate) {
    struct Case {
        const char* fields;
        const char* brief;
    };
    // Whole numbers appear without decimals, while 90.5 keeps its fraction. BodyGuard leaves the
    // text that the panel already has. An overriding brief is a text key and is shown translated.
    const Case cases[] = {
        {R"("selectedMode": "TimeLimit", "goalKills": 10, "goalTime": 60)", "Kill 10 enemies in 60 seconds."},
        {R"("selectedMode": "Survival", "goalTime": 90.5)", "Survive for 90.5 seconds."},
        {R"("selectedMode": "AmmoLimit", "goalKills": 15)", "Kill 15 enemies with the ammo you have."},
        {R"("selectedMode": "PortalTouch", "portalTouches": 3, "goalTime": 45)",
         "Survive for 45 seconds. If 3 enemies get through the teleporters, the mission fails."},
        {R"("selectedMode": "BodyGuard", "goalTime": 45)", "written in the level"},
        {R"("selectedMode": "EnemyKills", "overrideMissionBrief": true, "MissionBrief": "UI.Unlocked")", "New item unlocked!"},
    };
    for (const Case& c : cases) {
        startMission(c.fields);
        EXPECT_EQ(briefText->text, c.brief);
        // The manager's own MissionBrief is compared wherever it wrote the text. The BodyGuard
        // case is left out, since its words come from the panel.
        if (std::string(c.brief) != "written in the level") {
            EXPECT_EQ(manager->MissionBrief, c.brief);
        }
        clearScene();
    }
}

TEST_F(ChallengeManagerTest, TheBriefLeavesOnceAndItsPanelSwitchesOffHalfASecondLater) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3)");
    manager->RemoveBriefPanel();
    EXPECT_EQ(briefAnimator->currentState(), "MainBriefOut");
    // Playing the incoming state by hand leaves a mark: if the second call did its work again, the
    // state would go back to MainBriefOut.
    briefAnimator->play("MainBriefIn");
    manager->RemoveBriefPanel();
    EXPECT_EQ(briefAnimator->currentState(), "MainBriefIn") << "the second call does nothing";
    // The checks at 0.4 and 0.6 seconds bracket the half second after which find no longer returns
    // the panel.
    seconds(0.4f);
    EXPECT_TRUE(engine().find("PanelBrief"));
    seconds(0.2f);
    EXPECT_FALSE(engine().find("PanelBrief"));
}

TEST_F(ChallengeManagerTest, TheShareTextIsOnlyWrittenOnPhones) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 0, "displayName": "Jungle 1")");
    // A marker text, so that a write on the desktop would be noticed.
    share->text = "kept";
    play();
    tick();
    EXPECT_EQ(share->text, "kept");

    // The override stands for an Android phone until the end of the test, so both results that
    // follow write a share text.
    hivebreak::RunningPlatform::Override android(hivebreak::RunningPlatform::OS::Android);
    manager->setFinishedState(Result::cleared);
    // Compares just the beginning of the text; what follows in the address is left open.
    EXPECT_EQ(share->text.rfind("I just cleared Jungle 1. Can you get this far? https://play.google.com/", 0), 0u)
        << share->text;
    // The mode is changed on the running manager to get the endless sentence. One kill gives "1
    // enemy" and 61 seconds give 01:01.
    manager->selectedMode = Mode::Endless;
    manager->totalKills = 1;
    manager->remainingTime = 61;
    manager->setFinishedState(Result::cleared);
    EXPECT_EQ(share->text.rfind("I just defeated 1 enemy in 01:01 in Endless Mode. Try to beat me! https://", 0), 0u)
        << share->text;
}

TEST_F(ChallengeManagerTest, MissionAchievementsGoToTheServiceOfThePhone) {
    // The recording service and the local records are put in place before the mission, so later
    // unlocks go to them. play is not called; the three platforms are tested by calling
    // unlockNextLevel directly.
    hbtest::InstalledGameServices services;
    hivebreak::LocalRecords::Installation records(std::make_unique<hivebreak::LocalRecords>());
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 0, "AndroidAchievement": "droid1", "IOSAchievement": "",
                    "unlockAchievement": true, "achievementType": "WEAPON", "achievementID": "Laser")");
    {
        // The override ends with this block, after which the test is back on the desktop.
        hivebreak::RunningPlatform::Override ios(hivebreak::RunningPlatform::OS::iOS);
        manager->unlockNextLevel(Result::cleared);
        EXPECT_TRUE(services->calls.empty()) << "iOS with no id of its own unlocks nothing";
    }
    EXPECT_FALSE(records.object().earnedOn("Laser")) << "the phones keep no local records";
    manager->unlockNextLevel(Result::cleared);
    EXPECT_TRUE(services->calls.empty()) << "desktop has no game service";
    EXPECT_TRUE(records.object().earnedOn("Laser")) << "the desktop keeps the item as its achievement";
    hivebreak::RunningPlatform::Override android(hivebreak::RunningPlatform::OS::Android);
    // A result of played must not reach the service even on Android, where the level has an id.
    // The same call with cleared then gives exactly one entry.
    manager->unlockNextLevel(Result::played);
    EXPECT_TRUE(services->calls.empty());
    manager->unlockNextLevel(Result::cleared);
    ASSERT_EQ(services->calls.size(), 1u);
    EXPECT_EQ(services->calls[0].id, "droid1");
    EXPECT_EQ(services->calls[0].value, 100);
}

TEST_F(ChallengeManagerTest, RecordingCallbacksLog) {
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3)");
    // The callbacks are called directly, so the test needs no actual recording.
    manager->RecordingStartedDelegate();
    manager->RecordingStoppedDelegate();
    EXPECT_TRUE(log.contains("Recording started"));
    EXPECT_TRUE(log.contains("Recording ended"));
}

} // namespace
