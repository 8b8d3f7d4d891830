// The achievements screen on its real prefab: every achievement, earned ones with their date.
#include "menus/MenuHost.h"
#include "engine/ui/Text.h"
#include "progress/LocalRecords.h"
#include "services/ServiceIds.h"

namespace {

// Runs the real prefab against the shipped Services.json and an empty record set, so the rows come
// from the same achievement list the test counts.
class AchievementsScreenTest : public hbtest::MenuHost {
protected:
    AchievementsScreenTest() {
        auto loaded = hivebreak::ServiceIds::loadFile(HB_SOURCE_ASSET_DIR "/Services.json");
        EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().describe());
        // ids stays null when loading fails. The EXPECT above records that failure but lets
        // construction go on, as a constructor cannot use ASSERT.
        if (loaded) ids = std::make_unique<hivebreak::ServiceIds::Installation>(
                      std::make_unique<hivebreak::ServiceIds>(std::move(loaded.value())));
    }
    std::unique_ptr<hivebreak::ServiceIds::Installation> ids;
    hivebreak::LocalRecords::Installation records{std::make_unique<hivebreak::LocalRecords>()};
    std::string text(const std::string& path) { return at(path).getComponent<engine::ui::Text>()->text; }
};

TEST_F(AchievementsScreenTest, ListsEveryAchievementWithItsDateEachTimeItOpens) {
    // The expected row count is read from the installed list, so adding an achievement needs no
    // change here.
    const std::size_t total = hivebreak::ServiceIds::instance().localAchievements.size();
    records.object().earn("enemies100", "2026-12-01");
    place("Prefabs/Menus/Achievements");
    open();
    engine::SceneObject& left = at("Board/List/Left");
    engine::SceneObject& right = at("Board/List/Right");
    EXPECT_EQ(left.childCount() + right.childCount(), total);
    // The left column takes the extra row when the total is odd: 7 achievements give 4 on the left
    // and 3 on the right.
    EXPECT_EQ(left.childCount(), (total + 1) / 2);
    // Reads the two columns as one list, left first. With 4 rows on the left, index 5 is child 1
    // of the right column.
    auto row = [&](std::size_t i, const char* part) {
        engine::SceneObject* column = i < left.childCount() ? &left : &right;
        engine::SceneObject* r = column->child(i < left.childCount() ? i : i - left.childCount());
        return r->find(part)->getComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(row(0, "Label"), "100 enemies defeated");
    EXPECT_EQ(row(0, "Value"), "2026-12-01");
    EXPECT_EQ(row(4, "Label"), "Machine gun");
    EXPECT_EQ(row(4, "Value"), "Locked");
    EXPECT_EQ(selected(), "Back");

    screen().close();
    records.object().earn("Machinegun", "2026-12-24");
    open();
    // left and right are references taken before the close, so the counts also show that reopening
    // reuses the same columns and only refreshes the text.
    EXPECT_EQ(left.childCount() + right.childCount(), total) << "the rows are made once";
    EXPECT_EQ(row(4, "Value"), "2026-12-24");
    EXPECT_EQ(row(total - 1, "Value"), "Locked");
}

} // namespace
