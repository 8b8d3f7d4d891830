/*
 * Checks how the mission scene turns the level name held by the chooser into a built level. Each
 * test puts a LevelSelectionScript in place first and adds MapLoading after it, then reads
 * loader->level without a tick in between, so the build has to happen while the component is being
 * added. A name that fails leaves level empty, writes one log line and is kept in levelNotLoaded.
 */
#include "mission/MissionFixture.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "mission/TileMap.h"
#include "engine/Quoting.h"

namespace {

using hivebreak::MapLoading;

class MapLoadingTest : public hbtest::MissionFixture {
protected:
    // The mission scene starting with the chooser carrying `levelName` (the chooser outlives
    // the scene, so a later call reuses it).
    MapLoading* enterMissionScene(const std::string& levelName) {
        // A second holder would count as a later copy and give way to the kept one, so the name
        // has to go into the survivor.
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
    // The object's name is the level name without its slash, "Mayan/00" giving "Mayan00".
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
    // The losing copy's object goes by the end of a frame, so the count is taken after a tick.
    tick();
    EXPECT_EQ(engine().findComponents<hivebreak::LevelSelectionScript>().size(), 1u);
}

TEST_F(MapLoadingTest, ALevelThatDoesNotLoadIsNotedForTheMenuAndNoArenaIsBuilt) {
    // The second string must appear in the log line. Only "Mayan/99" gets past the check of the
    // name and fails later, when its file is opened. Quoting doubles a backslash, which is why the
    // expected text for "Mayan\00" carries two of them.
    const std::pair<const char*, const char*> cases[] = {
        {"", "refused level name ''"},
        {"../Menus/TestMenu", "refused level name '../Menus/TestMenu'"},
        {"/etc/passwd", "refused level name '/etc/passwd'"},
        {"Mayan\\00", "refused level name 'Mayan\\\\00'"},
        {"Mayan/../../Scenes/Demo", "refused level name"},
        {"C:/x", "refused level name"},
        {"Mayan\x01\x7f\n", "refused level name 'Mayan\\x01\\x7f\\n'"},
        {"Mayan/99", "Prefabs/Levels/Mayan/99.json: cannot open"},
    };
    for (const auto& [name, says] : cases) {
        log.clear();
        MapLoading* loader = enterMissionScene(name);
        EXPECT_FALSE(loader->level) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        const std::string& line = log.lines()[0].text;
        // rfind with position 0 can match only at the start, so this tests the line's prefix.
        EXPECT_EQ(line.rfind("Level " + engine::quote(name) + " did not load: ", 0), 0u) << line;
        EXPECT_NE(line.find(says), std::string::npos) << line;
        // One name holds a real newline, which must come out escaped or it would split the entry.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
        EXPECT_FALSE(engine().findComponent<hivebreak::ChallengeManager>()) << "no mission level";
        EXPECT_EQ(hivebreak::LevelSelectionScript::instance()->levelNotLoaded, name);
        // Empties the scene so the next pass cannot find objects of this one; the chooser stays
        // and gets the next name.
        clearScene();
    }
}

} // namespace
