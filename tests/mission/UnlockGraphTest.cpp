#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "mission/ChallengeManager.h"
#include "progress/Achievements.h"

namespace {

using hivebreak::ChallengeManager;

// The campaign's unlocks as a graph over the level files: what clearing each mission opens
// (its next levels and modes, and its item). From a fresh install, every mission of every world
// whose first mission exists can be reached, and nothing is opened by two missions.
class UnlockGraphTest : public hbtest::GameFixture {
protected:
    struct Level {
        std::string name;               // "Mayan/01"
        std::vector<std::string> opens; // keys its win writes
    };

    std::map<std::string, Level> readLevels() {
        namespace fs = std::filesystem;
        std::map<std::string, Level> levels;
        for (const auto& world : fs::directory_iterator(HB_SOURCE_ASSET_DIR "/Prefabs/Levels"))
            for (const auto& file : fs::directory_iterator(world.path())) {
                if (file.path().extension() != ".json") continue;
                const std::string name = world.path().filename().string() + "/" + file.path().stem().string();
                auto t = prefab("Prefabs/Levels/" + name);
                EXPECT_TRUE(t) << name << " does not load";
                if (!t) continue;
                const auto* m = t->root().getComponent<ChallengeManager>();
                EXPECT_NE(m, nullptr) << name << " has no mission manager";
                if (!m) continue;
                Level level{name, m->levelsToUnlock};
                if (m->unlockAchievement) level.opens.emplace_back(hivebreak::Achievements::name(m->achievementID));
                levels.emplace(name, std::move(level));
            }
        return levels;
    }
    // The mode key that opens a world's endless level.
    static std::string endlessKey(const std::string& world) {
        static const std::map<std::string, std::string> keys{
            {"Mayan", "MayanEndless"}, {"Desert", "DesertEndless"}, {"Skycraper", "CityEndless"}, {"Space", "SpaceEndless"}};
        auto found = keys.find(world);
        return found == keys.end() ? "" : found->second;
    }
};

TEST_F(UnlockGraphTest, FromAFreshInstallEveryBuiltWorldIsReachableAndNothingOpensTwice) {
    const auto levels = readLevels();
    ASSERT_FALSE(levels.empty());

    std::map<std::string, std::string> openedBy;
    for (const auto& [name, level] : levels)
        for (const std::string& key : level.opens) {
            auto [at, fresh] = openedBy.emplace(key, name);
            EXPECT_TRUE(fresh) << key << " is opened by both " << at->second << " and " << name;
        }

    // A fresh install has the first jungle mission open; each mission reached opens its keys.
    std::set<std::string> open{"Mayan/00"};
    std::deque<std::string> queue{"Mayan/00"};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        auto found = levels.find(at);
        if (found == levels.end()) continue;
        for (const std::string& key : found->second.opens)
            if (open.insert(key).second) queue.push_back(key);
    }
    for (const auto& [name, level] : levels) {
        const std::string world = name.substr(0, name.find('/'));
        if (!levels.count(world + "/00")) continue; // a world not begun yet shows "coming soon"
        const bool endless = name == world + "/Endless";
        EXPECT_TRUE(open.count(endless ? endlessKey(world) : name))
            << name << " cannot be reached from a fresh install";
    }
    // Every item of the unlock table, and the scientist, is opened somewhere on the way.
    for (const auto& [item, id] : engine::EnumTraits<hivebreak::Achievements::ID>::values)
        EXPECT_TRUE(open.count(std::string(item))) << item << " is never unlocked";
    EXPECT_TRUE(open.count("Scientist")) << "the scientist is never unlocked";
}

} // namespace
