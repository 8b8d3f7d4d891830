// The statistics screen on its real prefab: what it shows, and its hidden unlock control.
#include <set>
#include <string>

#include "menus/MenuHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PreferenceStore.h"
#include "progress/StatsUtil.h"
#include "progress/UnlockEverything.h"

namespace {

// Tests set values in the preference store, open the screen from its prefab and read back the
// labels, so both ends of the path from store to text are checked.
class StatisticsScreenTest : public hbtest::MenuHost {
protected:
    platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }
    // The row must exist in the prefab and its Value must carry a Text, because the component is
    // dereferenced without a check.
    std::string value(const std::string& row) { return at("Board/Rows/" + row + "/Value").getComponent<engine::ui::Text>()->text; }
    // How often the unlock sound was asked for.
    int unlockSounds() {
        // The cast holds only while the tests run on the null audio device, whose list of played
        // clips is what gets counted.
        auto& device = static_cast<engine::audio::NullAudioDevice&>(engine::audio::AudioSystem::instance().device());
        int n = 0;
        for (const auto& p : device.played()) n += p.clip == "Unlock";
        return n;
    }
    // A set makes comparisons independent of the order in which the store lists its keys.
    std::set<std::string> keys() {
        auto k = store().keys();
        return {k.begin(), k.end()};
    }
};

TEST_F(StatisticsScreenTest, ShowsEachStatisticAsStoredEachTimeItOpens) {
    store().setInt("enemyKills", 1234);
    store().setInt("deaths", 7);
    store().setInt("usedDeployments", 6);
    store().setInt("shotsFired", 98765);
    store().setInt("deployments", 120); // beyond the cap: shown as the 99 the game allows
    store().setInt("DesertEndlessHS", 61);
    place("Prefabs/Menus/Statistics");
    open();
    struct Row { const char* row; const char* shown; };
    // Desert shows the stored 61, while Jungle, City and Space have no stored score here and so
    // show their defaults.
    const Row rows[] = {{"Kills", "1234"}, {"Deaths", "7"}, {"UsedDeployments", "6"}, {"ShotsFired", "98765"},
                        {"DeploymentsLeft", "99"}, {"Jungle", "20"}, {"Desert", "61"}, {"City", "40"}, {"Space", "50"}};
    for (const Row& r : rows) EXPECT_EQ(value(r.row), r.shown) << r.row << " (a high score never set shows its default)";
    EXPECT_EQ(selected(), "Back");

    // A mission later: the screen reads the store again when it opens.
    screen().close();
    // The kills are added while the screen is closed, so 1234 + 6 = 1240 appears only if opening
    // reads the store again.
    hivebreak::StatsUtil::addEnemyKills(6);
    open();
    EXPECT_EQ(value("Kills"), "1240");
    key(engine::input::Key::Escape);
    EXPECT_TRUE(mainShown());
}

TEST_F(StatisticsScreenTest, AnUnknownStatisticIsZeroWithAWarning) {
    store().setInt("enemyKills", 5);
    // Nine stands for no known statistic. With 5 kills stored, a fallback to the kills would give
    // 5 instead of 0.
    EXPECT_EQ(hivebreak::StatsUtil::getStat(static_cast<hivebreak::Statistic>(9)), 0);
    EXPECT_TRUE(log.contains("There is no such a stat", engine::LogLevel::Warning));
}

TEST_F(StatisticsScreenTest, TheFifthPressOfTheTitleUnlocksAndBlinksTheStar) {
    spawn("Prefabs/Audio/AudioManager");
    place("Prefabs/Menus/Statistics");
    open();
    // Taken after opening, so a key written by the opening itself is not mistaken for an unlock.
    const std::set<std::string> before = keys();
    for (int i = 1; i <= 4; ++i) click("Title");
    EXPECT_EQ(keys(), before) << "four presses do nothing";
    EXPECT_EQ(unlockSounds(), 0);
    EXPECT_TRUE(log.contains("Increasing unlock counter 4", engine::LogLevel::Warning));
    auto* star = at("Title/Star").getComponent<engine::ui::Image>();
    EXPECT_TRUE(star->enabled());

    click("Title");
    EXPECT_TRUE(log.contains("Increasing unlock counter 5", engine::LogLevel::Warning));
    EXPECT_EQ(unlockSounds(), 1);
    std::set<std::string> expected = before;
    for (const char* world : {"Mayan/", "Desert/", "Skycraper/", "Space/"}) {
        // Level keys have two digits, such as "Desert/07" and "Desert/12". Mayan stops at 13,
        // giving 14 keys against 16 for each other world.
        for (int n = 0; n <= 15; ++n) {
            const std::string id = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
            if (std::string(world) != "Mayan/" || n < 14) expected.insert(world + id);
        }
    }
    expected.insert({"Mayan/Kabuto", "Robot", "Alien"});
    EXPECT_EQ(keys(), expected) << "no jungle 14 or 15, no weapons, modes or other characters";
    for (const std::string& k : expected) {
        // Keys that existed before the fifth press may hold other values, so only the new ones
        // must be 1.
        if (before.count(k)) continue;
        EXPECT_EQ(store().getInt(k), 1) << k;
    }
    // The star blinks every frame for about a second, then stays shown.
    bool blinked = false;
    for (int i = 0; i < 10; ++i) {
        tick();
        // The |= remembers a single hidden frame, whatever the star's state on the last tick.
        blinked |= !star->enabled();
    }
    EXPECT_TRUE(blinked);
    seconds(1.2f);
    EXPECT_TRUE(star->enabled());

    // The count starts again after the fifth press.
    for (int i = 0; i < 4; ++i) click("Title");
    // One match comes from each round of presses. Without the reset the second round would count 6
    // to 9 and the total would stay 1.
    EXPECT_EQ(log.count("Increasing unlock counter 4", engine::LogLevel::Warning), 2);
}

} // namespace
