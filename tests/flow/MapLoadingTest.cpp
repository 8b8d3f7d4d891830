#include "mission/MissionFixture.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "mission/TileMap.h"

namespace {

using hivebreak::MapLoading;

class MapLoadingTest : public hbtest::MissionFixture {
protected:
    // The mission scene starting with the chooser carrying `levelName` (the chooser outlives
    // the scene, so a later call reuses it).
    MapLoading* enterMissionScene(const std::string& levelName) {
        if (auto* kept = hivebreak::LevelSelectionScript::instance()) {
            kept->levelName = levelName;
            return engine().createObject("MapLoading").addComponent<MapLoading>();
        }
        auto& holder = engine().createObject("LevelChooser");
        holder.setTag("LevelChooser");
        holder.addComponent<hivebreak::LevelSelectionScript>()->levelName = levelName;
        return engine().createObject("MapLoading").addComponent<MapLoading>();
    }
};

TEST_F(MapLoadingTest, TheChosenLevelIsBuiltUnderItsOwnName) {
    buildInterface();
    MapLoading* loader = enterMissionScene("Mayan/00");
    ASSERT_TRUE(loader->level);
    EXPECT_EQ(loader->level->name(), "Mayan00");
    EXPECT_EQ(engine().findWithTag("Map"), loader->level.get());
    auto* manager = loader->level->getComponent<hivebreak::ChallengeManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->map);
    EXPECT_EQ(manager->displayName, "Jungle 1");
}

TEST_F(MapLoadingTest, TheChooserThatCameThroughWinsOverTheScenesOwnCopy) {
    auto& kept = engine().createObject("LevelChooser");
    kept.setTag("LevelChooser");
    kept.addComponent<hivebreak::LevelSelectionScript>()->levelName = "Mayan/02";
    auto& own = engine().createObject("LevelChooser"); // the mission scene's own copy
    own.setTag("LevelChooser");
    own.addComponent<hivebreak::LevelSelectionScript>()->levelName = "Mayan/00";
    MapLoading* loader = engine().createObject("MapLoading").addComponent<MapLoading>();
    ASSERT_TRUE(loader->level);
    EXPECT_EQ(loader->level->name(), "Mayan02");
    tick();
    EXPECT_EQ(engine().findComponents<hivebreak::LevelSelectionScript>().size(), 1u);
}

TEST_F(MapLoadingTest, NamesThatLeaveTheLevelsFolderAreRefused) {
    for (const char* name : {"", "../Menus/TestMenu", "/etc/passwd", "Mayan\\00", "Mayan/../../Scenes/Demo", "C:/x"}) {
        log.clear();
        MapLoading* loader = enterMissionScene(name);
        EXPECT_FALSE(loader->level) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
        EXPECT_TRUE(log.containsFragment("Refused level name '" + std::string(name) + "'")) << name;
        EXPECT_FALSE(engine().findWithTag("Map"));
        clearScene();
    }
    ticks(3); // the empty mission scene goes on
}

TEST_F(MapLoadingTest, AMissingLevelLogsTheLoadersErrorAndTheSceneStaysEmpty) {
    MapLoading* loader = enterMissionScene("Mayan/99");
    EXPECT_FALSE(loader->level);
    EXPECT_TRUE(log.containsFragment("Level 'Mayan/99' did not load: Prefabs/Levels/Mayan/99"));
    ticks(3);
}

} // namespace
