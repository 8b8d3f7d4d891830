// The kept replays as the menus list them, from a folder the store wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/KeptReplays.h"
#include "replay/ReplayShelf.h"
#include "replay/ReplayStore.h"

namespace hbtest {
namespace {

using replay::ReplayFile;
using replay::ReplayShelf;
using Group = ReplayShelf::Group;

// The order here is what the shelf sorts worlds by, so the expected lists below depend on it:
// Desert comes before Skycraper because it is named first.
const std::vector<std::string> kWorlds{"Mayan", "Desert", "Skycraper", "Space"};

// Runs are written through a ReplayStore and read through a separate ReplayShelf, so the folder on
// disk is the only thing the two share.
class ReplayShelfTest : public ::testing::Test {
protected:
    // Give each run its own whole number of seconds: listed() prints them cut to an int, and they
    // tell two runs of one level apart.
    static ReplayFile run(const std::string& level, bool cleared, double seconds, int kills = 0) {
        return hbtest::keptRun(level, cleared, seconds, kills);
    }
    // A failed assertion here leaves only this helper, and the test goes on with the run missing.
    void keep(const ReplayFile& r) { ASSERT_TRUE(replay::ReplayStore(folder).keep(r)); }
    // Each entry as "level seconds" (or "level damaged").
    std::vector<std::string> listed(Group g) const {
        std::vector<std::string> out;
        // A damaged entry has no replay to read seconds from, but still carries a level.
        for (const auto& e : ReplayShelf(folder, kWorlds).list(g))
            out.push_back(e.level + " " + (e.replay ? std::to_string(static_cast<int>(e.replay->seconds)) : "damaged"));
        return out;
    }

    // The reference below is bound from this member, and members are initialised in declaration
    // order, so this one must stay first.
    hbtest::TestFolder kept{"shelf-"};
    const std::filesystem::path& folder = kept.path();
};

TEST_F(ReplayShelfTest, ListsTheGroupsInTheirOrders) {
    // Seconds rise by one with each keep, so 40 to 48 also give the order in which the runs were
    // kept.
    keep(run("Desert/00", true, 40));
    keep(run("Mayan/10", true, 41));
    keep(run("Mayan/Kabuto", true, 42));
    keep(run("Mayan/02", false, 43)); // a defeat is recent only
    keep(run("Mayan/02", true, 44));
    keep(run("Desert/Endless", false, 45, 12));
    keep(run("Mayan/Endless", false, 46, 5));
    keep(run("Mayan/Endless", false, 47, 30));
    keep(run("Skycraper/Endless", false, 48, 7));

    // Newest first, the reverse of the keeps, with clears, defeats and endless runs mixed.
    EXPECT_EQ(listed(Group::Recent),
              (std::vector<std::string>{"Skycraper/Endless 48", "Mayan/Endless 47", "Mayan/Endless 46", "Desert/Endless 45",
                                        "Mayan/02 44", "Mayan/02 43", "Mayan/Kabuto 42", "Mayan/10 41", "Desert/00 40"}));
    // Campaign order and not age: Desert/00 was kept first but comes last.
    EXPECT_EQ(listed(Group::Best), (std::vector<std::string>{"Mayan/02 44", "Mayan/10 41", "Mayan/Kabuto 42", "Desert/00 40"}));
    // World order comes first and kills count only within a world: 30 kills precede 5 in Mayan,
    // yet Desert's 12 stay behind that 5.
    EXPECT_EQ(listed(Group::Endless), (std::vector<std::string>{"Mayan/Endless 47", "Mayan/Endless 46", "Desert/Endless 45",
                                                                "Skycraper/Endless 48"}));
    const auto best = ReplayShelf(folder, kWorlds).list(Group::Best);
    EXPECT_EQ(best.front().file, replay::ReplayStore(folder).bestFile("Mayan/02"));
    EXPECT_TRUE(best.front().damage.empty());
}

TEST_F(ReplayShelfTest, CampaignOrderGoesByWorldThenNumberThenTheWorldsOthers) {
    const ReplayShelf shelf(folder, kWorlds);
    const struct { const char* a; const char* b; bool before; } cases[] = {
        {"Mayan/02", "Mayan/10", true},    // by number, not by letters
        {"Mayan/9", "Mayan/10", true},
        {"Mayan/13", "Mayan/Kabuto", true}, // the boss after the numbered missions
        {"Mayan/Kabuto", "Desert/00", true},
        {"Desert/15", "Mayan/00", false},
        {"Space/15", "Atlantis/00", true},  // a world not named goes after the named ones
        {"Atlantis/00", "Moon/00", true},   // ... by name
        {"Mayan/01", "Mayan/01", false},
    };
    // The last case compares a level with itself and must give false, as a strict ordering for a
    // sort requires.
    for (const auto& c : cases) EXPECT_EQ(shelf.campaignBefore(c.a, c.b), c.before) << c.a << " before " << c.b;
}

TEST_F(ReplayShelfTest, ADamagedFileIsListedWithItsReason) {
    keep(run("Mayan/01", true, 30));
    keep(run("Mayan/03", true, 31));
    keep(run("Desert/Endless", false, 60, 9));
    const replay::ReplayStore store(folder);
    // The store's recent() ends with the newest file, here the Desert/Endless run, while the shelf
    // lists that one first. The temporary stream closes at the end of the statement, so the text
    // is on disk before the shelf reads it.
    std::ofstream(store.recent().back(), std::ios::trunc) << "hivebreak-replay 2\nnonsense\n";
    std::filesystem::resize_file(store.bestFile("Mayan/01"), 7);
    std::filesystem::create_directories(folder / "best" / "Mayan-05.hbreplay"); // a folder in a file's place

    EXPECT_EQ(listed(Group::Recent), (std::vector<std::string>{"Desert/Endless damaged", "Mayan/03 31", "Mayan/01 30"}));
    // Damaged entries keep their campaign place. A folder holds no replay text, so Mayan/05 can
    // only come from its name, Mayan-05.hbreplay.
    EXPECT_EQ(listed(Group::Best), (std::vector<std::string>{"Mayan/01 damaged", "Mayan/03 31", "Mayan/05 damaged"}));
    const auto recent = ReplayShelf(folder, kWorlds).list(Group::Recent);
    EXPECT_NE(recent.front().damage.find(recent.front().file.filename().string()), std::string::npos)
        << "the reason names the file: " << recent.front().damage;
    // Damage to the recent copy leaves the endless copy readable, as each group has its own file.
    EXPECT_EQ(listed(Group::Endless), (std::vector<std::string>{"Desert/Endless 60"}));
}

TEST_F(ReplayShelfTest, AnEmptyOrMissingFolderIsThreeEmptyGroups) {
    // The missing case must run first, since the folder made in the second pass stays. That pass
    // makes only "endless", so the other two groups still have no folder of their own.
    for (bool made : {false, true}) {
        if (made) std::filesystem::create_directories(folder / "endless");
        for (Group g : {Group::Recent, Group::Best, Group::Endless})
            EXPECT_TRUE(ReplayShelf(folder, kWorlds).list(g).empty()) << (made ? "empty" : "missing") << " folder";
    }
}

} // namespace
} // namespace hbtest
