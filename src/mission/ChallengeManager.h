#pragma once
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec3.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "mission/TileMap.h"
#include "panels/EndPanel.h"
#include "progress/Achievements.h"

namespace hivebreak {

class MessageSystem;
class ShareSheet;

// The spine of a mission, on the level's root object (tagged "Map"): its configured rule,
// goals, enemies, weapons and unlocks, and its live state, which the other mission components
// read and write directly.
class ChallengeManager : public engine::Component {
public:
    // The rule of a mission.
    enum class LevelMode { TimeLimit = 0, Survival = 1, EnemyKills = 2, AmmoLimit = 3, PortalTouch = 4, BodyGuard = 5, Endless = 6, BossBattle = 7 };
    // The outcome of a mission; the names are used as text.
    enum class ChallengeResult { played = 0, cleared = 1 };
    // The kinds of enemy a portal can release.
    enum class EnemyType {
        Flea = 0, Worm = 1, Spider = 2, BigBug = 3, SporeLauncher = 4, Flying = 5, Scorpion = 6, Onis = 7,
        Mantis = 8, SporeBug = 9, RedWorm = 10, QueenBee = 11, DimensionalWorm = 12, LittleSporeBug = 13,
        FlyingFollows = 14, Kabuto = 15
    };
    // The weapon kinds that can drop.
    enum class WeaponType { Handgun = 0, Machinegun = 1, Flamethrower = 2, GrenadeLauncher = 3, Lasergun = 4, Magnum = 5, Minigun = 6, RocketLauncher = 7, Shotgun = 8 };
    // One step of a mission that uses the wave list.
    struct EnemyWave {
        int nextWave = 0;                                  // wave kills after which the next wave begins
        std::vector<engine::AssetRef<engine::Template>> enemies; // chosen from with equal chance per entry
        float timeToSpawn = 0.5f;                          // becomes enemySpawningRate
        int maxEnemies = 0;                                // becomes maximumEnemies
    };
    // An unlocked item's picture and name (no logic reads it).
    struct Unlocked {
        engine::AssetRef<engine::render::SpriteSheet> image;
        std::string name;
    };
    // A list of enemy kinds per world (no logic reads it).
    struct EnemyList {
        std::vector<EnemyType> enemies;
    };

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
    Achievements::Type achievementType = Achievements::Type::WEAPON;
    Achievements::ID achievementID = Achievements::ID::Machinegun;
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
    AudioManager::Clip defeatMusic;
    AudioManager::Clip victoryMusic;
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
    bool alreadyCalled = false;

    engine::ComponentRef<EndPanel> panel; // the end panel that registered itself

    static void describe(engine::ClassBuilder<ChallengeManager>& c);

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
    void decide(ChallengeResult decided, const char* logLine, const char* endTextKey, const AudioManager::Clip& music);
    void setFinishText(const std::string& text);
    void playMusic(const AudioManager::Clip& clip);
    void playEndMessage();
    void endTheMission(float panelDelay);
    void startEnding();
    engine::Vec3 lastPlayerPosition;
    bool fadeStarted_ = false;
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::ChallengeManager::LevelMode> {
    using M = hivebreak::ChallengeManager::LevelMode;
    static constexpr std::array<std::pair<std::string_view, M>, 8> values{
        {{"TimeLimit", M::TimeLimit}, {"Survival", M::Survival}, {"EnemyKills", M::EnemyKills}, {"AmmoLimit", M::AmmoLimit},
         {"PortalTouch", M::PortalTouch}, {"BodyGuard", M::BodyGuard}, {"Endless", M::Endless}, {"BossBattle", M::BossBattle}}};
};

template <> struct engine::EnumTraits<hivebreak::ChallengeManager::ChallengeResult> {
    using R = hivebreak::ChallengeManager::ChallengeResult;
    static constexpr std::array<std::pair<std::string_view, R>, 2> values{{{"played", R::played}, {"cleared", R::cleared}}};
};

template <> struct engine::EnumTraits<hivebreak::ChallengeManager::EnemyType> {
    using E = hivebreak::ChallengeManager::EnemyType;
    static constexpr std::array<std::pair<std::string_view, E>, 16> values{{
        {"Flea", E::Flea}, {"Worm", E::Worm}, {"Spider", E::Spider}, {"BigBug", E::BigBug},
        {"SporeLauncher", E::SporeLauncher}, {"Flying", E::Flying}, {"Scorpion", E::Scorpion}, {"Onis", E::Onis},
        {"Mantis", E::Mantis}, {"SporeBug", E::SporeBug}, {"RedWorm", E::RedWorm}, {"QueenBee", E::QueenBee},
        {"DimensionalWorm", E::DimensionalWorm}, {"LittleSporeBug", E::LittleSporeBug},
        {"FlyingFollows", E::FlyingFollows}, {"Kabuto", E::Kabuto}}};
};

template <> struct engine::EnumTraits<hivebreak::ChallengeManager::WeaponType> {
    using W = hivebreak::ChallengeManager::WeaponType;
    static constexpr std::array<std::pair<std::string_view, W>, 9> values{{
        {"Handgun", W::Handgun}, {"Machinegun", W::Machinegun}, {"Flamethrower", W::Flamethrower},
        {"GrenadeLauncher", W::GrenadeLauncher}, {"Lasergun", W::Lasergun}, {"Magnum", W::Magnum},
        {"Minigun", W::Minigun}, {"RocketLauncher", W::RocketLauncher}, {"Shotgun", W::Shotgun}}};
};

template <> struct engine::RecordTraits<hivebreak::ChallengeManager::EnemyWave> {
    static void describe(RecordBuilder<hivebreak::ChallengeManager::EnemyWave>& r);
};
template <> struct engine::RecordTraits<hivebreak::ChallengeManager::Unlocked> {
    static void describe(RecordBuilder<hivebreak::ChallengeManager::Unlocked>& r);
};
template <> struct engine::RecordTraits<hivebreak::ChallengeManager::EnemyList> {
    static void describe(RecordBuilder<hivebreak::ChallengeManager::EnemyList>& r);
};
