/*
 * Exercises saving and loading of achievement dates and endless boards against real files. A
 * typical test changes one LocalRecords, then builds another on the same folder, which stands for
 * a restart: whatever the second one shows must have come from disk. Other tests put a file there
 * by hand before loading, to see what is repaired and what is rejected, or block the file's path
 * to make a save fail. The fixture gives each test its own temporary folder, so files cannot carry
 * over between them.
 */
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "progress/LocalRecords.h"
#include "services/ServiceIds.h"

namespace {

namespace fs = std::filesystem;
using hivebreak::LocalRecords;
using Entry = LocalRecords::BoardEntry;

class LocalRecordsTest : public hbtest::EngineFixture {
protected:
    LocalRecordsTest() {
        std::string pattern = (fs::temp_directory_path() / "hb-records-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why pattern is a writable local string.
        // On failure folder is left empty, and the tests assert on that before they touch any
        // file.
        folder = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~LocalRecordsTest() override {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    fs::path file() const { return folder / LocalRecords::fileName; }
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // closed before a LocalRecords reads it.
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    fs::path folder;
};

TEST_F(LocalRecordsTest, BoardsKeepTheBestTenInOrderAcrossARestart) {
    ASSERT_FALSE(folder.empty());
    {
        LocalRecords r(folder);
        // Fourteen runs, out of order; the three of 12 kills took 99, 97 and 93 s.
        const int kills[] = {40, 12, 55, 12, 90, 3, 70, 12, 60, 8, 33, 2, 1, 5};
        // Run i takes 100 - i seconds and is dated i % 9 + 1, so the twelves at i = 1, 3 and 7 get
        // 99, 97 and 93 s. Of the fourteen kill counts, 5, 3, 2 and 1 do not make the ten.
        for (int i = 0; i < 14; ++i) r.post("JungleEndless", {kills[i], 100.0f - i, "Commando", "2026-12-0" + std::to_string(i % 9 + 1)});
        // post returns the rank counted from 1. Six runs have more than 12 kills, then come the
        // twelves at 93 and 97 s, so the equal run lands ninth and pushes the 8 off.
        EXPECT_EQ(r.post("JungleEndless", {12, 97.0f, "Robot", "2026-12-20"}), 9) << "a tie on kills and time goes below";
        // More kills outrank a shorter time: even at 1 s, 2 kills cannot reach a board whose last
        // run has 12, and 0 means not placed.
        EXPECT_EQ(r.post("JungleEndless", {2, 1.0f, "Robot", "2026-12-20"}), 0) << "off the board";
        // The new first place pushes everything down by one, and the twelve in 99 s, tenth until
        // now, drops out.
        EXPECT_EQ(r.post("JungleEndless", {95, 300.0f, "Alien", "2026-12-21"}), 1);
        r.post("DesertEndless", {7, 30.0f, "Colonel", "2026-12-22"});
    }
    // The first object is gone by now, so this one can show only what was saved.
    LocalRecords again(folder);
    const std::vector<Entry>& board = again.board("JungleEndless");
    ASSERT_EQ(board.size(), LocalRecords::kBoardSize);
    std::vector<int> kills;
    for (const Entry& e : board) kills.push_back(e.kills);
    EXPECT_EQ(kills, (std::vector<int>{95, 90, 70, 60, 55, 40, 33, 12, 12, 12}));
    // The three twelves: the shortest time first, the later equal run after the earlier one.
    EXPECT_EQ(board[7], (Entry{12, 93.0f, "Commando", "2026-12-08"}));
    EXPECT_EQ(board[8], (Entry{12, 97.0f, "Commando", "2026-12-04"}));
    EXPECT_EQ(board[9], (Entry{12, 97.0f, "Robot", "2026-12-20"})) << "the 12 in 99 s fell off";
    EXPECT_EQ(again.board("DesertEndless"), (std::vector<Entry>{{7, 30.0f, "Colonel", "2026-12-22"}}));
    EXPECT_TRUE(again.board("SpaceEndless").empty());
    // No temporary file may be left beside the records after saving.
    EXPECT_FALSE(fs::exists(folder / "records.json.tmp"));
}

TEST_F(LocalRecordsTest, AchievementsKeepTheirFirstDateAndListInTheIdsOrder) {
    ASSERT_FALSE(folder.empty());
    hivebreak::ServiceIds ids;
    // This list sets the row order. It differs on purpose from the order of earning below, where
    // Machinegun comes before enemies100.
    ids.localAchievements = {{"enemies100", "Achievement.Kills100"}, {"Machinegun", "Unlock.Machinegun"},
                             {"Shotgun", "Unlock.Shotgun"}};
    hivebreak::ServiceIds::Installation installed(std::make_unique<hivebreak::ServiceIds>(std::move(ids)));
    {
        LocalRecords r(folder);
        EXPECT_TRUE(r.earn("Machinegun", "2026-11-30"));
        // A second earn returns false and leaves the first date standing, as the reload confirms.
        EXPECT_FALSE(r.earn("Machinegun", "2026-12-24"));
        r.earn("enemies100", "2026-12-01");
        r.earn("mantisDefeated", "2026-12-02");
    }
    LocalRecords again(folder);
    EXPECT_EQ(again.earnedOn("Machinegun"), "2026-11-30");
    const auto rows = again.achievements();
    // Three listed achievements, earned or not, plus one that was earned without being listed.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "enemies100");
    EXPECT_EQ(rows[0].date, "2026-12-01");
    EXPECT_EQ(rows[1].nameKey, "Unlock.Machinegun");
    EXPECT_EQ(rows[1].date, "2026-11-30");
    EXPECT_EQ(rows[2].id, "Shotgun");
    EXPECT_FALSE(rows[2].date) << "locked";
    EXPECT_EQ(rows[3].id, "mantisDefeated") << "earned but not listed: still shown, last";
    EXPECT_EQ(rows[3].date, "2026-12-02");
}

// A file that cannot be read: a warning, empty records, the file set aside, a good file after.
TEST_F(LocalRecordsTest, ACorruptFileStartsEmptyAndIsSetAside) {
    ASSERT_FALSE(folder.empty());
    // In order: cut-off JSON, an array at the top level, a version other than 1, a date that is a
    // number, kills given as text, and a negative time. The last four are valid JSON, so parsing
    // alone would not reject them.
    const char* files[] = {
        "{\"version\": 1, \"achievements\": {\"enemies100\": ",
        "[1, 2, 3]",
        "{\"version\": 7, \"achievements\": {}}",
        "{\"version\": 1, \"achievements\": {\"enemies100\": 5}}",
        "{\"version\": 1, \"boards\": {\"JungleEndless\": [{\"kills\": \"many\", \"time\": 1, \"character\": \"\", \"date\": \"\"}]}}",
        "{\"version\": 1, \"boards\": {\"JungleEndless\": [{\"kills\": 3, \"time\": -1, \"character\": \"\", \"date\": \"\"}]}}",
    };
    for (const char* text : files) {
        writeFile(text);
        // Without this, the warning from an earlier file would satisfy the check for the current
        // one.
        log.clear();
        LocalRecords r(folder);
        EXPECT_TRUE(log.containsFragment("achievements and boards start empty")) << text;
        EXPECT_FALSE(r.earnedOn("enemies100")) << text;
        EXPECT_TRUE(r.board("JungleEndless").empty()) << text;
        std::ifstream aside(folder / "records.json.corrupt");
        std::stringstream kept;
        kept << aside.rdbuf();
        // The set-aside copy must match byte for byte, so a player's damaged file can still be
        // recovered, and it must be this round's text, not the previous one's.
        EXPECT_EQ(kept.str(), text);
        // Earning something writes a new file at the normal path; the fresh LocalRecords below
        // proves that it loads again.
        r.earn("Laser", "2026-12-25");
        EXPECT_EQ(LocalRecords(folder).earnedOn("Laser"), "2026-12-25") << text;
        fs::remove(file());
    }
}

TEST_F(LocalRecordsTest, AHandEditedBoardIsPutBackInOrderAndLength) {
    ASSERT_FALSE(folder.empty());
    std::string list;
    // Twelve runs in ascending order, the wrong way round and two too many. Sorted and cut to ten
    // they run from 12 kills down to 3.
    for (int k = 1; k <= 12; ++k)
        list += std::string(k > 1 ? "," : "") + "{\"kills\": " + std::to_string(k) +
                ", \"time\": 10, \"character\": \"Commando\", \"date\": \"2026-12-25\"}";
    writeFile("{\"version\": 1, \"boards\": {\"CityEndless\": [" + list + "]}}");
    LocalRecords r(folder);
    ASSERT_EQ(r.board("CityEndless").size(), LocalRecords::kBoardSize);
    EXPECT_EQ(r.board("CityEndless").front().kills, 12);
    EXPECT_EQ(r.board("CityEndless").back().kills, 3);
    // Unlike a corrupt file, a merely disordered one is repaired without a warning.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalRecordsTest, AFailedSaveIsLoggedAndKeepsTheRecordsInMemory) {
    ASSERT_FALSE(folder.empty());
    LocalRecords r(folder);
    // Made after r has loaded, so loading sees no file at all and only the save runs into the
    // folder.
    fs::create_directory(file()); // a folder where the file should go
    // earn reports whether the achievement is new, not whether it reached the disk, so it is still
    // true here.
    EXPECT_TRUE(r.earn("Magnum", "2026-12-25"));
    EXPECT_TRUE(log.containsFragment("cannot save the achievements and boards"));
    EXPECT_EQ(r.earnedOn("Magnum"), "2026-12-25");
}

} // namespace
