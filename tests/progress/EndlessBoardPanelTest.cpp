// The endless carousel's board on the real scene: the shown world's top runs, opened and
// closed from the pad's reach.
#include "GameFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/Scenes.h"
#include "menus/SwitchSectorScript.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"

namespace {

// Clicks go straight to a button's onSubmit, so no pointer position or layout is involved, and the
// tests follow the selection by object name.
class EndlessBoardPanelTest : public hbtest::GameFixture {
protected:
    // The base fixture is built first, so the preference store is already in place when this marks
    // the first Mayan level.
    EndlessBoardPanelTest() { platform::PreferenceStore::instance().setInt("Mayan/00", 1); }
    hivebreak::LocalRecords::Installation records{std::make_unique<hivebreak::LocalRecords>()};
    std::string textAt(const std::string& path) { return objectAt(path).getComponent<engine::ui::Text>()->text; }
    void click(const std::string& path) { objectAt(path).getComponent<engine::ui::Button>()->onSubmit(); }
    // Returns a word instead of failing on a null selection, so a lost focus shows up as "nothing"
    // in the test output.
    std::string selected() {
        auto* s = engine::ui::EventSystem::current()->selected();
        return s ? s->name() : "nothing";
    }
};

TEST_F(EndlessBoardPanelTest, ShowsTheShownWorldsRunsAndGoesBackWhereItWas) {
    // The weaker run is posted first, so the order seen later comes from the ranking and not from
    // the order of posting.
    records.object().post("DesertEndless", {61, 240.0f, "Lillith", "2026-12-24"});
    records.object().post("DesertEndless", {95, 301.5f, "Robot", "2026-12-25"});
    ASSERT_TRUE(engine().scenes().loadSceneNow(hivebreak::Scenes::EndlessSectorSelection).ok());
    ticks(2);
    auto* carousel = objectAt("Carousel").getComponent<hivebreak::SwitchSectorScript>();

    click("Carousel/Board");
    ASSERT_TRUE(objectAt("Carousel/BoardPanel").activeSelf());
    // The carousel opens on the jungle world. The desert runs already exist, so the empty-board
    // text also proves that boards are not mixed.
    EXPECT_EQ(textAt("Carousel/BoardPanel/Title"), "Jungle Endless");
    EXPECT_EQ(textAt("Carousel/BoardPanel/Frame/Rows"), "No runs yet: play this world's endless mission.");
    EXPECT_EQ(selected(), "Close");
    click("Carousel/BoardPanel/Close");
    EXPECT_FALSE(objectAt("Carousel/BoardPanel").activeSelf());

    carousel->MoveIndex(1);
    // Selection is put on the Board button by hand because closing must return to whatever was
    // selected when the board opened; the check after Escape relies on it.
    engine::ui::EventSystem::current()->setSelected(&objectAt("Carousel/Board"));
    click("Carousel/Board");
    EXPECT_EQ(textAt("Carousel/BoardPanel/Title"), "Desert Endless");
    // Times print as minutes and seconds with the fraction dropped: 301.5 s is 5 x 60 + 1.5, shown
    // as 05:01, and 240 s is 04:00.
    EXPECT_EQ(textAt("Carousel/BoardPanel/Frame/Rows"), " 1.    95  05:01  Robot     2026-12-25\n"
                                                        " 2.    61  04:00  Lillith   2026-12-24");
    engine::input::Input::instance().tapKey(engine::input::Key::Escape); // closes the board, not the carousel
    ticks(2);
    EXPECT_FALSE(objectAt("Carousel/BoardPanel").activeSelf());
    EXPECT_EQ(selected(), "Board");
    // Leaving the carousel would change the scene, perhaps some frames later, so the test waits
    // before checking that Escape was used up by the board.
    ticks(30);
    EXPECT_EQ(engine().activeScene().buildIndex(), hivebreak::Scenes::EndlessSectorSelection);
}

} // namespace
