#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vec3.h"
#include "mission/MissionTypes.h"
#include "progress/AchievementTypes.h"

namespace engine {
class Template;
}
namespace engine::anim {
class Animator;
}
namespace engine::audio {
class SoundClip;
}
namespace engine::render {
class SpriteSheet;
}
namespace engine::ui {
class Text;
}

namespace hivebreak {

class EndScreen;
class MessageSystem;
class ShareSheet;
class TileMap;

// The spine of a mission, on the level's root object (tagged "Map"): its configured rule,
// goals, enemies, weapons and unlocks, and its live state, which the other mission components
// read and write directly.
class ChallengeManager : public engine::Component {
public:
    // The mission's enumerations and records, under the names level data and the design use.
    using LevelMode = mission::LevelMode;
    using ChallengeResult = mission::ChallengeResult;
    using EnemyType = mission::EnemyType;
    using WeaponType = mission::WeaponType;
    using EnemyWave = mission::EnemyWave;
    using Unlocked = mission::Unlocked;
    using EnemyList = mission::EnemyList;
    // A music clip the mission plays at its end.
    using Music = engine::AssetRef<engine::audio::SoundClip>;

    // Configured fields, in the level data.
    engine::AssetRef<engine::Template> weaponSpawner;
    std::string displayName;
    bool overrideMissionBrief = false;
    std::string MissionBrief;
    bool isTutorial = false;
    bool canMove = true;
    bool canJump = true;
    bool canShoot = true;
    std::vector<std::string> levelsToUnlock;
    bool unlockAchievement = false;
    std::string unlockText;
    engine::AssetRef<engine::render::SpriteSheet> unlockImage;
    AchievementType achievementType = AchievementType::WEAPON;
    AchievementID achievementID = AchievementID::Machinegun;
    std::string AndroidAchievement;
    std::string IOSAchievement;
    bool isUnlockingItem = false;
    Unlocked unlockedItem;
    LevelMode selectedMode = LevelMode::TimeLimit;
    bool isFinalLevel = false;
    std::string AndroidLeaderboardId;
    std::string IosLeaderboardId;
    EnemyList MayanEnemyList, DesertEnemyList, SkycraperEnemyList, SpaceEnemyList;
    float enemySpawningRate = 0.5f;
    std::vector<EnemyType> selectedEnemies;
    bool useDifficultyEnemyList = false;
    std::vector<EnemyWave> enemyList;
    engine::AssetRef<engine::Template> starterWeapon;
    int starterAmmo = 0;
    std::vector<WeaponType> selectedWeapons;
    float goalTime = 0.0f;
    int goalKills = 0;
    int portalTouches = 0;
    int maximumEnemies = 0;
    float enemyLifeMultiplier = 1.0f;
    Music defeatMusic;
    Music victoryMusic;
    int InitialHighscore = 0;

    // Live state (also settable in data where a level keeps a value, as the clock of some modes).
    TileMap* map = nullptr;
    float remainingTime = 0.0f;
    int totalKills = 0;
    int totalWaveKills = 0;
    int currentWave = 0;
    bool isWeaponWaitingPickup = false;
    engine::AssetRef<engine::Template> lastSpawnedWeapon;
    int currentPortalTouches = 0;
    bool isGamePlaying = false;
    bool isGameDone = false;
    bool isGamePaused = false;
    bool isGameFailed = false;
    int activeEnemies = 0;
    bool highscoreBeated = false;
    bool areEnemiesMaxedOut = false;
    ChallengeResult result = ChallengeResult::played;
    int ammoUsed = 0;
    engine::ComponentRef<engine::ui::Text> finishText;
    engine::ObjectRef unlockPanel;
    engine::ObjectRef endPanel;
    engine::ObjectRef pausePanel;
    bool shouldLoadUnlockPanel = false;
    engine::ComponentRef<MessageSystem> msgSystem; // floating texts, on the object tagged "MessageCanvas"
    engine::ComponentRef<ShareSheet> share;        // the share sheet, on the object tagged "Share"
    bool hasShownShieldMessage = false;
    float waitForScreenshot = 5.0f;                // seconds between the two pictures for sharing
    bool statsSaved = false;
    int boardPlace = 0;               // the run's place on the desktop's endless board (1..10); 0: none
    bool alreadyCalled = false;
    // A practice run (chosen from the brief): no deployment spent, no statistics, no unlocks,
    // no game-service or analytics calls, and a cleared final mission does not play the ending.
    bool isPractice = false;

    engine::ComponentRef<EndScreen> panel; // the end panel that registered itself

    static void describe(engine::ClassBuilder<ChallengeManager>& c);

    // The manager of the level in play (on the object tagged "Map"), or nullptr while no level
    // is loaded.
    static ChallengeManager* find();

    // An endless run's result, fixed at the character's death (the clock and late kills run
    // on until the end state): the seconds and kills then; before it, the live ones.
    float runTime() const { return runOver_ ? endTime_ : remainingTime; }
    int runKills() const { return runOver_ ? endKills_ : totalKills; }
    bool isRunOver() const { return runOver_; }
    // The mission's result is decided (won or lost); stays so.
    bool isDecided() const { return decided_; }
    // Frames in which the mission's clock ran (playing, not paused), up to and including the
    // frame that decided it: the practice timer's count.
    std::int64_t playedFrames() const { return playedFrames_; }

    // What the mode means to the rest of the mission; a new mode answers these here and
    // nowhere else.
    // An endless run: no goal and no next mission; it ends with the character's death and its
    // kills are the world's high score.
    bool isEndless() const;
    // An endless run whose kills go on the world's high score and board: not a practice, nor
    // a daily run (the day's first attempt goes on the daily board, and no other attempt counts).
    bool onBoards() const;
    // Rounds are counted: the mission fails once the weapon is spent.
    bool hasAmmoLimit() const;
    // An ally comes with the character, and an enemy that reaches it fails the mission.
    bool hasBuddy() const;
    // The enemy is a boss: once it falls no other enemy comes through.
    bool isBossBattle() const;
    // Every killing blow counts toward the wave list's next wave.
    bool countsWaveKills() const;
    // What the mission's gauge measures.
    mission::ProgressMeasure progressMeasure() const;

    // Opens one enemy portal at a random portal point, or marks the chain paused at the cap.
    void activatePortal();
    // The start panel, 0.9 s after the start: the first portal (not in the tutorial).
    void EnableEnemyPortals();
    // A report that fails the mission (or ends an endless run); ignored once the mission is done.
    void setFailedLevelByKill();
    // Decides the result: unlocks, share text, then the unlock panel or the end state 1 s later.
    void setFinishedState(ChallengeResult result);
    // Enters the end state: the character's exit, the end panel or the ending, the statistics.
    void startFinishedState();
    // A cleared mission's unlocks: its game-service achievement, its item (showing the unlock
    // panel when the item is new) and the levels it opens, written to the preference store.
    void unlockNextLevel(ChallengeResult result);
    // Dims the screen and stops the mission while the unlock panel waits for its continue.
    void showUnlockingPanel();
    // The lifetime statistics of this mission, recorded once.
    void setStats();
    // After a cleared final mission: the ending.
    void setEndingScene();
    // Fades the fade element to black over about a second.
    engine::Sequence FadeToBlack();
    // Fills the brief panel from the mode's template, or from the overriding key.
    void setMissionBrief();
    // The animation controller of the first object named "BriefPanel" that has one, or nullptr.
    engine::anim::Animator* FindBriefPanel() const;
    // Slides the brief out (once) and switches "PanelBrief" off 0.5 s later.
    void RemoveBriefPanel();
    // Switches the object named "PanelBrief" off.
    void DisablePanelBrief();
    // Screen-recording callbacks.
    void RecordingStartedDelegate();
    void RecordingStoppedDelegate();
    // A diagnostic of the iOS game services.
    void TestAchievementsAndLeaderboards();
    // A cleared final mission that leads on to the ending (never in practice).
    bool leadsToEnding() const;
    // "mm:ss"; "00:00" for negative or undefined times.
    static std::string convertToTime(float t);

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    // The name of a mode or a result, as the texts and events use it.
    static std::string_view name(LevelMode mode);
    static std::string_view name(ChallengeResult result);

private:
    engine::Sequence takeScreenshots();
    void decide(ChallengeResult decided, const char* logLine, const char* endTextKey, const Music& music);
    void setFinishText(const std::string& text);
    void playMusic(const Music& clip);
    void playEndMessage();
    void endTheMission(float panelDelay);
    void startEnding();
    engine::Vec3 lastPlayerPosition;
    bool fadeStarted_ = false;
    bool runOver_ = false;
    bool decided_ = false;
    std::int64_t playedFrames_ = 0;
    float endTime_ = 0.0f;
    int endKills_ = 0;
};

} // namespace hivebreak
