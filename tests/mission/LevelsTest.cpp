/*
 * Opens the real level files and checks the data a designer can get wrong: goals, unlock chains,
 * arena sizes, names, tiles and achievements. Most tests call open for a level, read its
 * ChallengeManager after one frame, and call clearScene before opening the next. Some go through a
 * fixed table of jungle missions, others through whatever allLevels finds on disk, so a new level
 * file is covered as soon as it exists. The last test goes further and plays the first mission
 * through MapLoading until its goal is met.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "mission/TileMap.h"
#include "platform/PreferenceStore.h"
#include "progress/Achievements.h"
#include "progress/Settings.h"
#include "services/ServiceIds.h"

namespace {

using hivebreak::ChallengeManager;
using Mode = ChallengeManager::LevelMode;

// A manager returned by open belongs to the scene. Once clearScene has run its pointer must not be
// used, so anything needed later is copied out first.
class LevelsTest : public hbtest::MissionFixture {
protected:
    // A copy of a real level, after its first frame.
    ChallengeManager* open(const std::string& name) {
        // The name is the world folder and the file name without its extension, such as
        // "Mayan/00". A level that can't be loaded gives null, and the tests assert on that before
        // reading it.
        auto t = prefab("Prefabs/Levels/" + name);
        if (!t) return nullptr;
        auto& copy = engine().instantiate(*t);
        tick();
        return copy.getComponent<ChallengeManager>();
    }
    // Two arena characters count as solid tiles here, # and =.
    static bool solid(char c) { return c == '#' || c == '='; }
    // Every level file's name ("Mayan/01"), in order.
    static std::vector<std::string> allLevels() {
        namespace fs = std::filesystem;
        std::vector<std::string> names;
        // Each entry directly under Levels has to be a folder: directory_iterator throws when it
        // is given a plain file. Files in it that don't end in .json are skipped.
        for (const auto& world : fs::directory_iterator(HB_SOURCE_ASSET_DIR "/Prefabs/Levels"))
            for (const auto& file : fs::directory_iterator(world.path()))
                if (file.path().extension() == ".json")
                    names.push_back(world.path().filename().string() + "/" + file.path().stem().string());
        // Directory iteration has no guaranteed order, so sorting keeps the run and its failure
        // messages the same on every machine.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LevelsTest, TheJungleMissionsFollowTheCampaign) {
    struct Case {
        const char* level;
        const char* displayName;
        Mode mode;
        std::vector<std::string> unlocks;
    };
    // The rows form a chain, each mission unlocking the next and the boss opening the first desert
    // level. The list is compared whole, so an extra unlock fails as well as a missing one.
    // Inserting a mission means changing the row before it too.
    const Case cases[] = {{"Mayan/00", "Jungle 1", Mode::EnemyKills, {"Mayan/01"}},
                          {"Mayan/01", "Jungle 2", Mode::TimeLimit, {"Mayan/02"}},
                          {"Mayan/02", "Jungle 3", Mode::Survival, {"Mayan/03"}},
                          {"Mayan/03", "Jungle 4", Mode::AmmoLimit, {"Mayan/04"}},
                          {"Mayan/04", "Jungle 5", Mode::EnemyKills, {"Mayan/05"}},
                          {"Mayan/05", "Jungle 6", Mode::TimeLimit, {"Mayan/06"}},
                          {"Mayan/06", "Jungle 7", Mode::AmmoLimit, {"Mayan/07"}},
                          {"Mayan/07", "Jungle 8", Mode::Survival, {"Mayan/08"}},
                          {"Mayan/08", "Jungle 9", Mode::TimeLimit, {"Mayan/09"}},
                          {"Mayan/09", "Jungle 10", Mode::Survival, {"Mayan/10"}},
                          {"Mayan/10", "Jungle 11", Mode::EnemyKills, {"Mayan/11"}},
                          {"Mayan/11", "Jungle 12", Mode::TimeLimit, {"Mayan/12"}},
                          {"Mayan/12", "Jungle 13", Mode::AmmoLimit, {"Mayan/13"}},
                          {"Mayan/13", "Jungle 14", Mode::Survival, {"Mayan/Kabuto"}},
                          {"Mayan/Kabuto", "Jungle Boss", Mode::BossBattle, {"Desert/00"}}};
    std::vector<std::vector<std::string>> arenas;
    for (const Case& c : cases) {
        ChallengeManager* m = open(c.level);
        ASSERT_TRUE(m) << c.level;
        EXPECT_EQ(m->displayName, c.displayName);
        EXPECT_EQ(m->selectedMode, c.mode) << c.level;
        EXPECT_EQ(m->levelsToUnlock, c.unlocks) << c.level;
        EXPECT_EQ(m->isTutorial, std::string(c.level) == "Mayan/00") << c.level;
        // A mission sends its listed kinds, or its waves.
        EXPECT_TRUE(m->useDifficultyEnemyList ? !m->enemyList.empty() : !m->selectedEnemies.empty()) << c.level;
        EXPECT_GT(m->maximumEnemies, 0) << c.level;
        EXPECT_TRUE(m->starterWeapon && m->weaponSpawner && m->victoryMusic && m->defeatMusic) << c.level;
        // Survival is won by lasting goalTime; the other modes in this table, the boss battle
        // included, need a positive goalKills.
        const bool killsGoal = c.mode != Mode::Survival;
        EXPECT_EQ(killsGoal ? m->goalKills > 0 : m->goalTime > 0, true) << c.level;
        // This copies the rows, since clearScene on the next line takes the level away.
        arenas.push_back(m->map->arena);
        clearScene();
    }
    // Compares each pair once by starting j after i: the 15 missions make 15 * 14 / 2 = 105
    // comparisons.
    for (std::size_t i = 0; i < arenas.size(); ++i)
        for (std::size_t j = i + 1; j < arenas.size(); ++j) EXPECT_NE(arenas[i], arenas[j]) << "a new arena each mission";
}

// The tutorial's fight is short, and as its portals never reopen (an enemy too many would end
// the releases) the arena may hold the whole goal at once.
TEST_F(LevelsTest, TheTutorialEndsInAShortFightItCanAlwaysFinish) {
    ChallengeManager* m = open("Mayan/00");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isTutorial);
    EXPECT_EQ(m->selectedMode, Mode::EnemyKills);
    EXPECT_LE(m->goalKills, 10);
    // With a goal of 10, for example, a limit of 9 could leave the mission one enemy short.
    EXPECT_GE(m->maximumEnemies, m->goalKills);
    for (auto e : m->selectedEnemies)
        EXPECT_TRUE(e == ChallengeManager::EnemyType::Flea || e == ChallengeManager::EnemyType::Worm);
}

// In the campaign table Mayan/04 is the next EnemyKills mission after the tutorial, and Mayan/02
// is the third mission. They are opened one after the other with the scene cleared between them.
TEST_F(LevelsTest, TheFirstFightIsGentleAndTheThirdUnlocksTheMachineGun) {
    ChallengeManager* first = open("Mayan/04");
    ASSERT_TRUE(first);
    EXPECT_LE(first->goalKills, 20);
    EXPECT_LE(first->maximumEnemies, 4);
    for (auto e : first->selectedEnemies)
        EXPECT_TRUE(e == ChallengeManager::EnemyType::Flea || e == ChallengeManager::EnemyType::Worm);
    clearScene();
    ChallengeManager* third = open("Mayan/02");
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->unlockAchievement);
    EXPECT_EQ(third->achievementType, hivebreak::Achievements::Type::WEAPON);
    EXPECT_EQ(third->achievementID, hivebreak::Achievements::ID::Machinegun);
    EXPECT_EQ(third->unlockText, "Unlock.Machinegun");
}

TEST_F(LevelsTest, TheEndlessRunGrowsHarderWaveByWave) {
    // Stored before the level opens, because the manager must already have picked the score up by
    // the end of its first frame.
    hivebreak::Settings::setHSMayanEndless(44);
    ChallengeManager* m = open("Mayan/Endless");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->displayName, "Jungle Endless");
    EXPECT_EQ(m->selectedMode, Mode::Endless);
    EXPECT_EQ(m->InitialHighscore, 44) << "the jungle's stored high score";
    ASSERT_TRUE(m->useDifficultyEnemyList);
    ASSERT_GE(m->enemyList.size(), 3u);
    // Starts at 1 so that each wave has one before it to compare with. Spawn time must shrink and
    // nextWave must grow at each step, while maxEnemies may stay level but never drop.
    for (std::size_t i = 1; i < m->enemyList.size(); ++i) {
        const auto& before = m->enemyList[i - 1];
        const auto& wave = m->enemyList[i];
        EXPECT_LT(wave.timeToSpawn, before.timeToSpawn) << "wave " << i;
        EXPECT_GE(wave.maxEnemies, before.maxEnemies) << "wave " << i;
        EXPECT_GT(wave.nextWave, before.nextWave) << "wave " << i;
    }
    for (const auto& wave : m->enemyList)
        for (const auto& e : wave.enemies) EXPECT_TRUE(e) << "every wave enemy is a template";
}

// Every arena fits the view with the interface around it: a solid band under the HUD, a spawn
// point on the floor, portals and weapon points; a mission's arena also has solid lower corners
// under the touch buttons and several portals. A boss comes out of one portal and its arena
// uses the whole floor (the touch buttons then sit translucent over its corners).
TEST_F(LevelsTest, EveryArenaLeavesRoomForTheInterface) {
    for (const std::string& name : allLevels()) {
        ChallengeManager* m = open(name);
        ASSERT_TRUE(m && m->map) << name;
        const hivebreak::TileMap& map = *m->map;
        EXPECT_GE(map.Columns, 48) << name;
        EXPECT_LE(map.Columns, 52) << name;
        EXPECT_GE(map.Rows, 25) << name;
        EXPECT_LE(map.Rows, 28) << name;
        // The arena has to fit into 640 by 360 world units. At the widest, 52 columns, a tile can
        // be at most about 12.3 wide; at 28 rows it can be at most about 12.8 high.
        EXPECT_LE(map.Columns * map.TileWidth, 640.0f);
        EXPECT_LE(map.Rows * map.TileHeight, 360.0f);
        const auto& rows = map.arena;
        // Row 0 of the arena text is the top as drawn, so these two rows are the band under the
        // HUD.
        for (int r = 0; r < 2; ++r) EXPECT_TRUE(std::all_of(rows[r].begin(), rows[r].end(), solid)) << name << " row " << r;
        const bool boss = m->selectedMode == Mode::BossBattle;
        if (!boss) {
            // Counts back from the bottom and the right edge. In an arena of 48 columns and 25
            // rows this looks at rows 19 to 24, in columns 0 to 3, 44 and 47.
            for (int r = map.Rows - 6; r < map.Rows; ++r)
                for (int c : {0, 1, 2, 3, map.Columns - 4, map.Columns - 1})
                    EXPECT_TRUE(solid(rows[r][c])) << name << " corner " << c << "," << r;
        }
        // Endless levels are held to the mission minimum of three; only a boss battle may have a
        // single portal or weapon point.
        EXPECT_GE(map.portalPoints.size(), boss ? 1u : 3u) << name;
        EXPECT_GE(map.weaponSpawnPoints.size(), boss ? 1u : 3u) << name;
        EXPECT_GT(map.spawnPoint.y, 0.0f) << name;
        clearScene();
    }
}

// The whole campaign: every level has its own arena, every mission is named after its world
// and place, and each world uses its own tiles and look.
TEST_F(LevelsTest, EveryLevelHasItsOwnArenaNameAndWorld) {
    // Maps a world's folder to the word its level names start with and to its tile set. The two
    // can differ, as the Skycraper folder shows its levels as City. A new world folder fails the
    // test until it has an entry here.
    const std::map<std::string, std::pair<std::string, std::string>> worlds{
        {"Mayan", {"Jungle", "Sprites/Tiles/Jungle"}}, {"Desert", {"Desert", "Sprites/Tiles/Desert"}},
        {"Skycraper", {"City", "Sprites/Tiles/Skycraper"}}, {"Space", {"Space", "Sprites/Tiles/Space"}}};
    std::map<std::vector<std::string>, std::string> arenas;
    std::set<std::string> names;
    for (const std::string& name : allLevels()) {
        ChallengeManager* m = open(name);
        ASSERT_TRUE(m && m->map) << name;
        const std::string world = name.substr(0, name.find('/'));
        const std::string place = name.substr(name.find('/') + 1);
        ASSERT_TRUE(worlds.count(world)) << name;
        const auto& [word, tiles] = worlds.at(world);
        EXPECT_EQ(m->map->tileSet.path(), tiles) << name;
        // Numbered files count from zero and shown names from one: "Mayan/04" has the place "04",
        // which stoi reads as 4, giving "Jungle 5". Places such as "Kabuto" or "Endless" have no
        // number and are only checked for the world's word. The cast is there because isdigit is
        // undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(place[0]))) {
            EXPECT_EQ(m->displayName, word + " " + std::to_string(std::stoi(place) + 1)) << name;
        }
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(m->displayName.rfind(word, 0), 0u) << name;
        EXPECT_TRUE(names.insert(m->displayName).second) << "two levels named " << m->displayName;
        // emplace leaves an existing entry alone and returns it, so on a repeat at->second is the
        // level that used the arena first, and the message can name both.
        auto [at, fresh] = arenas.emplace(m->map->arena, name);
        EXPECT_TRUE(fresh) << name << " has the arena of " << at->second;
        clearScene();
    }
}

// A mission's achievement is one the desktop keeps and the achievements screen lists; the
// bosses the services know of and the last mission name theirs.
TEST_F(LevelsTest, EveryMissionAchievementIsOneTheScreenLists) {
    auto ids = hivebreak::ServiceIds::loadFile(HB_SOURCE_ASSET_DIR "/Services.json");
    ASSERT_TRUE(ids.ok()) << ids.error().describe();
    std::set<std::string> listed;
    // Collects the ids from the services file, so a level naming an achievement missing there
    // fails below.
    for (const auto& a : ids.value().localAchievements) listed.insert(a.id);
    std::set<std::string> named;
    for (const std::string& name : allLevels()) {
        ChallengeManager* m = open(name);
        ASSERT_TRUE(m) << name;
        // A level without an achievement is fine and is passed over; one that has it must name it
        // for both phone platforms.
        if (!m->IOSAchievement.empty()) {
            named.insert(name);
            EXPECT_TRUE(listed.count(m->IOSAchievement)) << name << " earns " << m->IOSAchievement;
            EXPECT_FALSE(m->AndroidAchievement.empty()) << name << " names it on both phones";
        }
        clearScene();
    }
    // The set is compared exactly, so giving another level an achievement, or taking one away,
    // means changing this list as well.
    EXPECT_EQ(named, (std::set<std::string>{"Mayan/Kabuto", "Desert/15", "Space/07", "Space/15"}));
}

// The first mission played through the mission scene's loader: its goal of kills clears it
// and opens the second.
TEST_F(LevelsTest, ClearingTheFirstMissionOpensTheSecond) {
    buildInterface();
    auto& chooser = engine().createObject("LevelChooser");
    chooser.setTag("LevelChooser");
    // The chooser has to be in place, with its tag and level name, before MapLoading is added: the
    // loader's level is expected straight afterwards, with no frame in between.
    chooser.addComponent<hivebreak::LevelSelectionScript>()->levelName = "Mayan/00";
    auto* loader = engine().createObject("MapLoading").addComponent<hivebreak::MapLoading>();
    ASSERT_TRUE(loader->level);
    auto* m = loader->level->getComponent<ChallengeManager>();
    // The panels are attached before the first tick, so the manager has them from its first frame
    // on.
    m->panel = endPanel;
    m->endPanel = endPanelObject;
    tick();
    // Stands in for the start of play: the game is marked as running and the portals are opened by
    // hand.
    m->isGamePlaying = true;
    m->EnableEnemyPortals();
    seconds(1.0f);
    EXPECT_FALSE(m->isGameDone);
    // The kill count is written directly, so no enemy has to be fought. One below the goal must
    // leave the mission open after the same 1.2 seconds that later suffice to clear it, which
    // shows that the count decides and not the time passed.
    m->totalKills = m->goalKills - 1;
    seconds(1.2f);
    EXPECT_FALSE(m->isGameDone) << "one kill short";
    m->totalKills = m->goalKills;
    seconds(1.2f);
    EXPECT_TRUE(m->isGameDone);
    EXPECT_EQ(m->result, ChallengeManager::ChallengeResult::cleared);
    // An unlocked level is stored under its own name with the value 1; "Mayan/01" is the one entry
    // in the first mission's levelsToUnlock.
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("Mayan/01"), 1);
    EXPECT_FALSE(endPanel->delays.empty());
}

} // namespace
