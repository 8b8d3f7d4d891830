/*
 * Runs one mission from its level data to its recorded result. Creation resets the live state for
 * the chosen mode, and while isGamePlaying is set onFrame advances the clock, reopens enemy
 * portals after a cap and tests the mode's goal. A decision from there, or from a failure report,
 * goes through setFinishedState, which grants unlocks and then shows the unlock panel or schedules
 * startFinishedState. That step stops play, brings the end panel or the ending and saves the
 * statistics. Flags such as isGameDone, runOver_, fadeStarted_ and statsSaved keep order, because
 * several of these steps can run more than once.
 */
#include "mission/ChallengeManager.h"

#include "engine/render/Sprite.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "audio/AudioManager.h"
#include "effects/MessageSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Scenes.h"
#include "mission/Tags.h"
#include "mission/EndScreen.h"
#include "mission/EnemySpawner.h"
#include "mission/LocalizedMissionBrief.h"
#include "mission/ScreenFade.h"
#include "mission/TileMap.h"
#include "mission/Tutorial.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "platform/TemplatePool.h"
#include "player/PlayerScript.h"
#include "progress/Achievements.h"
#include "progress/DeploymentUtil.h"
#include "progress/LocalRecords.h"
#include "flow/LevelSelectionScript.h"
#include "progress/Settings.h"
#include "progress/StatsUtil.h"
#include "services/AnalyticsUtil.h"
#include "services/RunningPlatform.h"
#include "services/ShareSheet.h"
#include "services/SocialUtils.h"

namespace hivebreak {

HB_COMPONENT(ChallengeManager);

namespace {
// What a mode means outside its own rule.
struct ModeFacts {
    // The defaults describe a plain mode, so each case in factsOf names only what sets its mode
    // apart.
    bool endless = false;
    bool ammoLimit = false;
    bool buddy = false;
    bool boss = false;
    bool waveKills = false;
    mission::ProgressMeasure gauge = mission::ProgressMeasure::Nothing;
};

// No default: a new mode does not build until it answers.
constexpr ModeFacts factsOf(mission::LevelMode mode) {
    using M = mission::LevelMode;
    using P = mission::ProgressMeasure;
    switch (mode) {
    case M::TimeLimit: return {.gauge = P::Kills};
    case M::Survival: return {.gauge = P::Time};
    case M::EnemyKills: return {.gauge = P::Kills};
    case M::AmmoLimit: return {.ammoLimit = true, .gauge = P::Kills};
    case M::PortalTouch: return {.gauge = P::Time};
    case M::BodyGuard: return {.buddy = true, .gauge = P::Time};
    case M::Endless: return {.endless = true, .waveKills = true, .gauge = P::Nothing};
    case M::BossBattle: return {.boss = true, .gauge = P::BossLife};
    }
    // Reached only by a value that is none of the modes above; it gets no special rule and no
    // gauge.
    return {};
}
} // namespace

// Also gives nullptr when the tagged object carries no ChallengeManager, so callers have to test
// the result.
ChallengeManager* ChallengeManager::find() {
    engine::SceneObject* map = engine::Engine::instance().findWithTag(tags::Map);
    return map ? map->getComponent<ChallengeManager>() : nullptr;
}

// This and the five questions below read the table on each call and keep no copy, so they follow
// selectedMode if it changes.
bool ChallengeManager::isEndless() const { return factsOf(selectedMode).endless; }
bool ChallengeManager::hasAmmoLimit() const { return factsOf(selectedMode).ammoLimit; }
bool ChallengeManager::hasBuddy() const { return factsOf(selectedMode).buddy; }
bool ChallengeManager::isBossBattle() const { return factsOf(selectedMode).boss; }
bool ChallengeManager::countsWaveKills() const { return factsOf(selectedMode).waveKills; }
mission::ProgressMeasure ChallengeManager::progressMeasure() const { return factsOf(selectedMode).gauge; }

// Ties the names used in level data to the members. A field name here has to stay as the data
// spells it, whatever the member is called in code.
void ChallengeManager::describe(engine::ClassBuilder<ChallengeManager>& c) {
    using C = ChallengeManager;
    c.field("weaponSpawner", &C::weaponSpawner).field("displayName", &C::displayName);
    c.field("overrideMissionBrief", &C::overrideMissionBrief).field("MissionBrief", &C::MissionBrief);
    c.field("isTutorial", &C::isTutorial).field("canMove", &C::canMove).field("canJump", &C::canJump);
    c.field("canShoot", &C::canShoot).field("levelsToUnlock", &C::levelsToUnlock);
    c.field("unlockAchievement", &C::unlockAchievement).field("unlockText", &C::unlockText);
    c.field("unlockImage", &C::unlockImage).field("achievementType", &C::achievementType);
    c.field("achievementID", &C::achievementID).field("AndroidAchievement", &C::AndroidAchievement);
    c.field("IOSAchievement", &C::IOSAchievement).field("isUnlockingItem", &C::isUnlockingItem);
    c.field("unlockedItem", &C::unlockedItem).field("selectedMode", &C::selectedMode);
    c.field("isFinalLevel", &C::isFinalLevel).field("AndroidLeaderboardId", &C::AndroidLeaderboardId);
    c.field("IosLeaderboardId", &C::IosLeaderboardId).field("MayanEnemyList", &C::MayanEnemyList);
    c.field("DesertEnemyList", &C::DesertEnemyList).field("SkycraperEnemyList", &C::SkycraperEnemyList);
    c.field("SpaceEnemyList", &C::SpaceEnemyList).field("enemySpawningRate", &C::enemySpawningRate);
    c.field("selectedEnemies", &C::selectedEnemies).field("useDifficultyEnemyList", &C::useDifficultyEnemyList);
    c.field("enemyList", &C::enemyList).field("starterWeapon", &C::starterWeapon).field("starterAmmo", &C::starterAmmo);
    c.field("selectedWeapons", &C::selectedWeapons).field("goalTime", &C::goalTime).field("goalKills", &C::goalKills);
    c.field("portalTouches", &C::portalTouches).field("maximumEnemies", &C::maximumEnemies);
    c.field("enemyLifeMultiplier", &C::enemyLifeMultiplier).field("defeatMusic", &C::defeatMusic);
    c.field("victoryMusic", &C::victoryMusic).field("InitialHighscore", &C::InitialHighscore);
    // Values some levels keep: the clock and counters of the modes that do not reset them.
    c.field("remainingTime", &C::remainingTime).field("totalKills", &C::totalKills).field("activeEnemies", &C::activeEnemies);
    // The strings passed to invoke in this class (startFinishedState, setEndingScene and
    // DisablePanelBrief) are method names from this list, so a rename has to be made in both
    // places.
    c.method("activatePortal", &C::activatePortal).method("EnableEnemyPortals", &C::EnableEnemyPortals);
    c.method("setFailedLevelByKill", &C::setFailedLevelByKill).method("startFinishedState", &C::startFinishedState);
    c.method("showUnlockingPanel", &C::showUnlockingPanel).method("setStats", &C::setStats);
    c.method("setEndingScene", &C::setEndingScene).method("FadeToBlack", &C::FadeToBlack);
    c.method("setMissionBrief", &C::setMissionBrief).method("RemoveBriefPanel", &C::RemoveBriefPanel);
    c.method("DisablePanelBrief", &C::DisablePanelBrief);
    c.method("RecordingStartedDelegate", &C::RecordingStartedDelegate);
    c.method("RecordingStoppedDelegate", &C::RecordingStoppedDelegate);
    c.method("TestAchievementsAndLeaderboards", &C::TestAchievementsAndLeaderboards);
}

void ChallengeManager::activatePortal() {
    // At the cap no portal opens and only the flag is set; onFrame calls again once there is room.
    // With maximumEnemies 5 and 5 active the chain pauses, and when the count falls to 4 the next
    // playing frame opens one portal. A maximumEnemies of 0 is always at the cap.
    if (activeEnemies >= maximumEnemies) {
        areEnemiesMaxedOut = true;
        return;
    }
    if (!map || map->portalPoints.empty()) return;
    engine::Random& random = engine::Engine::instance().random();
    const int index = random.range(0, static_cast<int>(map->portalPoints.size()));
    const engine::Vec3 position = map->toWorld(map->portalPoints[static_cast<std::size_t>(index)]);
    const engine::Template* portal = map->portalToSpawn.get();
    // The template's root name tells whether its copies are enemy spawners. Only those get the
    // mission's spawning rate; the gate's tint is applied to any portal that has a Gate sprite.
    const bool isSpawner = portal && portal->root().name().find("EnemySpawner") != std::string::npos;
    // The portal's release timer starts when it wakes, so its interval is set before that.
    platform::TemplatePool::instance().take(portal, position, {}, [&](engine::SceneObject& copy) {
        if (engine::SceneObject* gate = copy.find("Gate"))
            if (auto* art = gate->getComponent<engine::render::Sprite>()) art->color = map->portalTint;
        if (!isSpawner) return;
        if (auto* spawner = copy.getComponent<EnemySpawner>()) spawner->spawnRate = enemySpawningRate;
    });
}

void ChallengeManager::EnableEnemyPortals() {
    if (!isTutorial) activatePortal();
}

// Prepares the live state before play. Nothing in this class sets isGamePlaying to true, so after
// this onFrame stays idle until another component starts the mission.
void ChallengeManager::onCreate() {
    engine::Engine& engine = engine::Engine::instance();
    if (engine::SceneObject* tilemap = object().find("Tilemap")) map = tilemap->getComponent<TileMap>();
    isWeaponWaitingPickup = false;

    if (engine::SceneObject* endText = engine.find("EndText")) finishText = endText->getComponent<engine::ui::Text>();
    unlockPanel = engine.find("UnlockPanel");
    pausePanel = engine.find("PausePanel");
    if (unlockPanel) unlockPanel->setActive(false);
    if (pausePanel) pausePanel->setActive(false);

    isGamePlaying = isGameDone = isGamePaused = isGameFailed = areEnemiesMaxedOut = false;
    // Overrides whatever the level data gave for these three: all on in a normal mission, all off
    // in the tutorial.
    canMove = canJump = canShoot = !isTutorial;

    // Done before the brief is written, because the endless brief shows InitialHighscore. A
    // display name that matches none of the four keeps the high score from the level data.
    if (isEndless()) {
        remainingTime = 0.0f;
        totalKills = 0;
        // Exact names only: the high score belongs to one world.
        if (displayName == "Jungle Endless") InitialHighscore = Settings::getHSMayanEndless();
        else if (displayName == "Desert Endless") InitialHighscore = Settings::getHSDesertEndless();
        else if (displayName == "City Endless") InitialHighscore = Settings::getHSCityEndless();
        else if (displayName == "Space Endless") InitialHighscore = Settings::getHSSpaceEndless();
    }
    // Clears only what the mode's own rule counts. TimeLimit starts its clock at goalTime and runs
    // down, while the modes that start at 0 run up. EnemyKills leaves the clock as configured, and
    // BossBattle leaves both the clock and the kills.
    switch (selectedMode) {
    case LevelMode::TimeLimit:
        remainingTime = goalTime;
        totalKills = 0;
        break;
    case LevelMode::Survival:
    case LevelMode::AmmoLimit:
    case LevelMode::BodyGuard:
        remainingTime = 0.0f;
        totalKills = 0;
        break;
    case LevelMode::EnemyKills: totalKills = 0; break;
    case LevelMode::PortalTouch:
        remainingTime = 0.0f;
        currentPortalTouches = 0;
        break;
    case LevelMode::Endless:
    case LevelMode::BossBattle: break;
    }

}

// Pools three portal copies for activatePortal to take. An arena without portal points gets no
// pool, since activatePortal opens nothing there either.
void ChallengeManager::onStart() {
    // The map reads its points from its arena at its own creation, which comes after ours.
    if (map && !map->portalPoints.empty()) platform::TemplatePool::instance().createPool(map->portalToSpawn, 3);
    if (const engine::Template* spawner = weaponSpawner.get()) engine::Engine::instance().instantiate(*spawner);
}

void ChallengeManager::onEnable() {
    engine::Engine& engine = engine::Engine::instance();
    if (engine::SceneObject* canvas = engine.findWithTag(tags::MessageCanvas)) msgSystem = canvas->getComponent<MessageSystem>();
    if (engine::SceneObject* sheet = engine.findWithTag(tags::Share)) share = sheet->getComponent<ShareSheet>();
    startSequence(takeScreenshots());
    setMissionBrief();
}

// Runs as a sequence beside the mission: one picture at once, the other after waitForScreenshot
// seconds. A missing sheet, an empty path or a failed capture skips that picture only.
engine::Sequence ChallengeManager::takeScreenshots() {
    // Twice: the second picture, a few seconds into the mission, is the one shared.
    for (int shot = 0; shot < 2; ++shot) {
        if (shot == 1) co_await engine::waitSeconds(waitForScreenshot);
        // Fetched anew for each picture, so that no raw pointer is held across the wait.
        ShareSheet* sheet = share.get();
        if (!sheet) continue;
        const std::filesystem::path file = sheet->screenshotPath();
        if (file.empty()) continue;
        if (auto taken = engine::render::Screenshot::capture(file); taken)
            sheet->screenshotTaken = true;
        else
            engine::Log::warning("No picture for sharing: " + taken.error().describe());
    }
}

// One step of the mission: clock, player position, portal chain, then the goal of the mode. The
// goal test comes last and so sees this frame's time.
void ChallengeManager::onFrame() {
    if (!isGamePlaying) return;
    const float dt = engine::Engine::instance().time().deltaTime();
    // Placed before the goal test, so the frame whose test decides the mission still finds
    // decided_ false and is counted. A frame with no elapsed time is not.
    if (!decided_ && dt > 0.0f) ++playedFrames_;
    // When no player is found the last known position stays, which the high score message below
    // depends on.
    if (engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player))
        lastPlayerPosition = player->transform().position();

    if (areEnemiesMaxedOut && activeEnemies < maximumEnemies) {
        areEnemiesMaxedOut = false;
        // In the tutorial the flag is cleared but no portal opens; its next one comes with the
        // shield message below.
        if (!isTutorial) activatePortal();
    }

    switch (selectedMode) {
    case LevelMode::Endless:
        if (!runOver_) remainingTime += dt; // after the death the run's time is in
        // The score must be beaten, not equalled: with a high score of 20 the message comes at
        // kill 21. highscoreBeated then holds it to one showing per run, even if there was no
        // message system to show it.
        if (InitialHighscore < runKills() && !highscoreBeated && onBoards()) {
            // After the character's death the message shows where it fell.
            if (MessageSystem* messages = msgSystem.get())
                messages->SetNewMessage(platform::Localizer::instance().text("InGame.NewHighscore"), lastPlayerPosition,
                                        transform().rotation(), 1.0f);
            highscoreBeated = true;
        }
        break;
    case LevelMode::TimeLimit:
        remainingTime -= dt;
        // Reaching the goal ends the mission at once, whatever time is left: 10 kills of 10 with
        // 12 seconds on the clock is a clear. With 9 kills when the clock reaches 0 it is a
        // failure.
        if (remainingTime > 0.0f && totalKills >= goalKills)
            decide(ChallengeResult::cleared, "Level completed!", "InGame.MissionCompleted", victoryMusic);
        else if (remainingTime <= 0.0f && totalKills < goalKills)
            decide(ChallengeResult::played, "Level Failed :(", "InGame.MissionFailed", defeatMusic);
        break;
    // Lasting until goalTime is the whole test for these three modes. There is no losing branch
    // here; a loss arrives through setFailedLevelByKill.
    case LevelMode::Survival:
    case LevelMode::PortalTouch:
    case LevelMode::BodyGuard:
        remainingTime += dt;
        if (goalTime <= remainingTime)
            decide(ChallengeResult::cleared, "Level Completed", "InGame.MissionCompleted", victoryMusic);
        break;
    case LevelMode::EnemyKills:
    case LevelMode::AmmoLimit:
    case LevelMode::BossBattle:
        // The tutorial's first kill brings the shield lesson and the next enemy. The portal is
        // opened directly because EnableEnemyPortals does nothing in the tutorial, and
        // hasShownShieldMessage keeps this from repeating while the count stays at 1.
        if (isTutorial && !hasShownShieldMessage && totalKills == 1) {
            if (Tutorial* tutorial = engine::Engine::instance().findComponent<Tutorial>())
                tutorial->setMessage(tutorial->shieldMessage, Tutorial::TutorialState::SHIELD, 2.0f);
            hasShownShieldMessage = true;
            activatePortal();
        }
        // Tested on the kill count alone, so a goalKills of 0 would clear the mission on its first
        // playing frame.
        if (totalKills >= goalKills)
            decide(ChallengeResult::cleared, "Level Completed", "InGame.MissionCompleted", victoryMusic);
        break;
    }
}

// Called from onFrame, this repeats on every playing frame for which the goal test holds, until
// startFinishedState or the unlock panel clears isGamePlaying. Anything added here or in
// setFinishedState has to bear being run again.
void ChallengeManager::decide(ChallengeResult decided, const char* logLine, const char* endTextKey,
                              const Music& music) {
    engine::Log::message(logLine);
    setFinishedState(decided);
    setFinishText(platform::Localizer::instance().text(endTextKey));
    playMusic(music);
}

void ChallengeManager::setFinishText(const std::string& text) {
    if (engine::ui::Text* t = finishText.get()) t->text = text;
}

// Without a clip the music already playing goes on.
void ChallengeManager::playMusic(const Music& clip) {
    if (!clip) return;
    // Victory and defeat are stingers: heard once, then the panel is quiet.
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusicOnce(clip);
}

// Tests isGameDone, which is set only when the end state or the unlock panel comes, so reports in
// the second after a decision still get through. In an endless run they find runOver_ set and
// reuse the numbers taken at the death.
void ChallengeManager::setFailedLevelByKill() {
    if (isGameDone) return;
    if (!isEndless()) {
        isGameFailed = true;
        decide(ChallengeResult::played, "Level Failed :(", "InGame.MissionFailed", defeatMusic);
        return;
    }
    // An endless run ends with the character's death, and that counts as cleared. Its time and
    // kills are those of the death, whatever lands while the end state comes.
    if (!runOver_) {
        // From here runTime() and runKills() return the fixed values. If the character dies at 95
        // seconds with 12 kills and a 13th lands afterwards, the text still reads 12 enemies in
        // 01:35.
        runOver_ = true;
        endTime_ = remainingTime;
        endKills_ = totalKills;
    }
    setFinishedState(ChallengeResult::cleared);
    const char* suffix = endKills_ == 1 ? " enemy\t in " : " enemies in ";
    setFinishText("You killed " + std::to_string(endKills_) + suffix + convertToTime(endTime_));
    // Equalling the high score is not enough for the victory music.
    playMusic(InitialHighscore < endKills_ ? victoryMusic : defeatMusic);
}

// Records the result first, because the unlocks, the ending test and the statistics all depend on
// it. A practice run of a mission with a goal skips both the unlocks and the share text.
void ChallengeManager::setFinishedState(ChallengeResult r) {
    result = r;
    decided_ = true;
    const bool mobile = RunningPlatform::isMobile();
    ShareSheet* sheet = share.get();
    if (isEndless()) {
        if (mobile && sheet)
            sheet->text = "I just defeated " + std::to_string(runKills()) + (runKills() == 1 ? " enemy in " : " enemies in ") +
                          convertToTime(runTime()) + " in Endless Mode. Try to beat me! " +
                          std::string(RunningPlatform::storeLink());
    } else if (!isPractice) {
        unlockNextLevel(r);
        if (mobile && sheet)
            sheet->text = "I just " + std::string(name(r)) + " " + displayName + ". Can you get this far? " +
                          std::string(RunningPlatform::storeLink());
    }
    // With a new item to show, the end panel is not opened and startFinishedState is not
    // scheduled: the mission waits on the unlock panel instead.
    if (shouldLoadUnlockPanel) {
        showUnlockingPanel();
        return;
    }
    if (endPanel) endPanel->setActive(true);
    invoke("startFinishedState", 1.0f);
}

// Does nothing for a failed mission. The levels at the end are opened on every clear, whether or
// not the item was new.
void ChallengeManager::unlockNextLevel(ChallengeResult r) {
    if (r != ChallengeResult::cleared) return;
    if (RunningPlatform::isIOS()) {
        if (!IOSAchievement.empty()) SocialUtils::UnlockAchievement(IOSAchievement);
    } else if (RunningPlatform::isAndroid()) {
        if (!AndroidAchievement.empty()) SocialUtils::UnlockAchievement(AndroidAchievement);
    } else {
        // The desktop keeps the mission's achievement and its item as its own.
        LocalRecords::instance().earn(IOSAchievement);
        if (unlockAchievement) LocalRecords::instance().earn(std::string(Achievements::name(achievementID)));
    }

    if (unlockAchievement) {
        const std::string key(Achievements::name(achievementID));
        bool isNew = false;
        // Each case reads the stored status before saving. Only a status of 0 counts as new, so an
        // item already unlocked is neither saved nor announced again when the mission is replayed.
        switch (achievementType) {
        case Achievements::Type::WEAPON:
            if ((isNew = Settings::getWeaponStatus(key) == 0)) Settings::saveUnlockedWeapon(key);
            break;
        case Achievements::Type::CHARACTER:
            if ((isNew = Settings::getCharStatus(key) == 0)) Settings::saveUnlockedCharacter(key);
            break;
        case Achievements::Type::MODE:
            if ((isNew = Settings::getModeStatus(key) == 0)) Settings::saveUnlockedMode(key);
            break;
        }
        if (isNew) {
            if (engine::SceneObject* unlock = unlockPanel.get()) {
                unlock->setActive(true);
                if (engine::SceneObject* strip = unlock->find("StripPanel"); strip && strip->child(0))
                    if (auto* image = strip->child(0)->getComponent<engine::ui::Image>()) image->image = unlockImage;
                if (engine::SceneObject* text = unlock->find("UnlockText"))
                    if (auto* t = text->getComponent<engine::ui::Text>()) t->text = platform::Localizer::instance().text(unlockText);
            }
            // Read by setFinishedState right after this method returns, so the unlocks have to run
            // before that test.
            shouldLoadUnlockPanel = true;
        }
    }

    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    // Each level's name is itself the key in the preference store, and 1 marks it open. Empty
    // entries are skipped so that no value is written under an empty key.
    for (const std::string& level : levelsToUnlock) {
        if (level.empty()) continue;
        store.setInt(level, 1);
        store.save();
    }
}

void ChallengeManager::showUnlockingPanel() {
    ScreenFade::setBlack(0.5f);
    // Clearing isGamePlaying stops onFrame and with it any repeated decision; isGameDone makes
    // setFailedLevelByKill ignore later reports.
    isGamePlaying = false;
    isGameDone = true;
}

// The first block runs only while play is still on, so the analytics event goes out once.
// endTheMission clears isGamePlaying, which lets the second block follow in the same call. After
// showUnlockingPanel, or on a repeated call, only the second block runs.
void ChallengeManager::startFinishedState() {
    engine::Engine& engine = engine::Engine::instance();
    if (isGamePlaying) {
        if (engine::SceneObject* player = engine.findWithTag(tags::Player)) {
            if (auto* script = player->getComponent<PlayerScript>()) script->SetFinishedState();
            if (!isPractice)
                AnalyticsUtil::registerLevelFinished(displayName, platform::PreferenceStore::instance().getString("Character"),
                                                     std::string(name(result)), std::string(name(selectedMode)),
                                                     remainingTime, totalKills);
            playEndMessage();
            endTheMission(3.0f);
        } else {
            // With no player object left there is no exit to play and no end message, so the panel
            // comes after 2 seconds instead of 3.
            endTheMission(2.0f);
        }
    }
    if (!isGamePlaying) {
        if (engine::SceneObject* player = engine.findWithTag(tags::Player)) {
            if (auto* script = player->getComponent<PlayerScript>()) script->SetFinishedState();
            if (leadsToEnding()) {
                startEnding();
            } else {
                playEndMessage();
                if (EndScreen* p = panel.get()) p->showPanel(2.0f);
            }
        }
    }
    // Comes on every call, also without a player; statsSaved keeps the numbers from being added
    // twice.
    setStats();
}

// Stops play before choosing what follows. A cleared final mission goes to the ending and shows no
// end panel from here.
void ChallengeManager::endTheMission(float panelDelay) {
    isGamePlaying = false;
    isGameDone = true;
    if (leadsToEnding()) startEnding();
    else if (EndScreen* p = panel.get()) p->showPanel(panelDelay);
}

void ChallengeManager::startEnding() {
    // The fade takes about one second, so the screen is already black when the ending loads at
    // five.
    invoke("setEndingScene", 5.0f);
    // Repeated decisions ask again each frame; one fade, or the screen would keep restarting it.
    if (!fadeStarted_) startSequence(FadeToBlack());
    fadeStarted_ = true;
}

// The animated message is the first child of the end panel's parent, not the panel itself. If
// endPanel is not set, the registered EndScreen's own object stands in, and a gap anywhere in the
// chain means no animation.
void ChallengeManager::playEndMessage() {
    engine::SceneObject* end = endPanel.get();
    if (!end && panel) end = &panel->object();
    if (!end || !end->parent() || !end->parent()->child(0)) return;
    if (auto* animator = end->parent()->child(0)->getComponent<engine::anim::Animator>())
        animator->play("EndMessageVictorySlideIn");
}

bool ChallengeManager::onBoards() const {
    if (!isEndless() || isPractice) return false;
    // Without a level chooser there is no daily run to rule out, so the run counts.
    const LevelSelectionScript* chooser = LevelSelectionScript::instance();
    return !chooser || chooser->dailyDate.empty();
}

// The result starts as played, so this is false until a clear has been decided.
bool ChallengeManager::leadsToEnding() const { return isFinalLevel && result == ChallengeResult::cleared && !isPractice; }

// Has to run after the decision, because the initial result is played and would be booked as a
// death. Endless runs end as cleared and so cost neither a death nor a deployment.
void ChallengeManager::setStats() {
    if (statsSaved || isPractice) return;
    if (result == ChallengeResult::played) {
        StatsUtil::addUsedDeployment();
        StatsUtil::addDeath();
        if (!isEndless())
            if (DeploymentUtil* deployments = DeploymentUtil::instance()) deployments->removeDeployments(1);
    }
    // Takes the live kill counter, while the board below takes the kills fixed at the death. With
    // 12 at the death and one landing later, 13 are added to the lifetime total and 12 go on the
    // board.
    StatsUtil::addEnemyKills(totalKills);
    StatsUtil::addShotsFired(ammoUsed);
    Achievements::checkIfScoreAchievementWasAchieved();
    // The desktop's own endless board; the phones post to theirs from the end panel.
    if (onBoards() && !RunningPlatform::isMobile())
        boardPlace = LocalRecords::instance().post(IosLeaderboardId, {runKills(), runTime(),
                                                         platform::PreferenceStore::instance().getString("Character"),
                                                         LocalRecords::today()});
    statsSaved = true;
}

void ChallengeManager::setEndingScene() { Scenes::load(Scenes::EndingScene); }

// Adds each frame's time to the opacity, so the speed does not depend on the frame rate: frames of
// 0.25 seconds give 0.25, 0.5, 0.75 and 1. The last step can pass 1 slightly, and no progress is
// made while time stands still.
engine::Sequence ChallengeManager::FadeToBlack() {
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        alpha += engine::Engine::instance().time().deltaTime();
        ScreenFade::setBlack(alpha);
        co_await engine::nextFrame();
    }
}

void ChallengeManager::setMissionBrief() {
    engine::ui::Text* briefText = nullptr;
    if (engine::anim::Animator* brief = FindBriefPanel()) briefText = brief->object().getComponentInChildren<engine::ui::Text>();
    std::string text;
    if (overrideMissionBrief) {
        text = platform::Localizer::instance().text(MissionBrief);
    } else {
        // Two slots for every mode, filled in the order the text template expects. A mode with one
        // value leaves the second slot empty.
        std::vector<std::string> values(2);
        switch (selectedMode) {
        case LevelMode::TimeLimit:
            values[0] = std::to_string(goalKills);
            values[1] = engine::shortestNumber(goalTime);
            break;
        case LevelMode::Survival: values[0] = engine::shortestNumber(goalTime); break;
        case LevelMode::EnemyKills:
        case LevelMode::AmmoLimit: values[0] = std::to_string(goalKills); break;
        case LevelMode::PortalTouch:
            values[0] = std::to_string(portalTouches);
            values[1] = engine::shortestNumber(goalTime);
            break;
        case LevelMode::Endless: values[0] = std::to_string(InitialHighscore); break;
        case LevelMode::BodyGuard:
        // Leaves the method altogether, so the panel's text and MissionBrief stay as they were.
        case LevelMode::BossBattle: return; // these briefs are written in the level
        }
        text = LocalizedMissionBrief::getTranslatedBrief("LevelDescription." + std::string(name(selectedMode)), values);
        // What an endless run is for: the waves, and the score to beat.
        if (selectedMode == LevelMode::Endless)
            text += "\n" + LocalizedMissionBrief::getTranslatedBrief("Desktop.EndlessHighscore", values);
    }
    if (!briefText) return;
    briefText->text = text;
    // Keeps the finished text. Without a panel the method has already returned and MissionBrief is
    // unchanged.
    MissionBrief = briefText->text;
}

engine::anim::Animator* ChallengeManager::FindBriefPanel() const {
    for (engine::anim::Animator* a : engine::Engine::instance().findComponents<engine::anim::Animator>())
        if (a->object().name() == "BriefPanel") return a;
    return nullptr;
}

// alreadyCalled is never reset here, so a second request neither restarts the slide nor schedules
// another switch-off. The half second gives the slide time to be seen.
void ChallengeManager::RemoveBriefPanel() {
    if (alreadyCalled) return;
    alreadyCalled = true;
    if (engine::anim::Animator* brief = FindBriefPanel()) brief->play("MainBriefOut");
    invoke("DisablePanelBrief", 0.5f);
}

void ChallengeManager::DisablePanelBrief() {
    // PanelBrief is looked up by its own name and is not the BriefPanel that carries the
    // animation.
    if (engine::SceneObject* brief = engine::Engine::instance().find("PanelBrief")) brief->setActive(false);
}

void ChallengeManager::RecordingStartedDelegate() { engine::Log::message("Recording started"); }

void ChallengeManager::RecordingStoppedDelegate() { engine::Log::message("Recording ended"); }

void ChallengeManager::TestAchievementsAndLeaderboards() {
    if (!RunningPlatform::isIOS()) return;
    SocialUtils::UnlockAchievement("TestAchievement");
    SocialUtils::PostScore(1000, "Sector1Level1");
    SocialUtils::_ShowLeaderBoard("Sector1Level1");
}

std::string ChallengeManager::convertToTime(float t) {
    // Written as a negated comparison because NaN fails every comparison and is caught here too;
    // the second test catches infinity.
    if (!(t >= 0.0f) || !std::isfinite(t)) return "00:00";
    // Both parts are rounded down: 125.7 seconds gives 2 minutes and 5 seconds, "02:05". Minutes
    // are not limited to two digits, so 6000 seconds reads "100:00".
    const double minutes = std::floor(static_cast<double>(t) / 60.0);
    const int seconds = static_cast<int>(std::floor(static_cast<double>(t) - minutes * 60.0));
    char out[48];
    std::snprintf(out, sizeof out, "%02.0f:%02d", minutes, seconds);
    return out;
}

// These names go into the brief's text key and the analytics event, so a change to a mode's name
// has to be carried over to the texts.
std::string_view ChallengeManager::name(LevelMode mode) { return engine::enumName(mode); }

std::string_view ChallengeManager::name(ChallengeResult r) { return engine::enumName(r); }

} // namespace hivebreak
