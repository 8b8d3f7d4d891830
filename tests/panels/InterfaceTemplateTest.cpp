/*
 * Places the mission interface and checks that it fits the code that uses it: object paths, names,
 * tags, child order, animation states and text keys. Each test places the interface, ticks once so
 * its parts set themselves up, and then inspects the result. The mission manager from the fixture
 * is the shared state: its mode decides which end panel survives, and it receives a reference to
 * that panel. The log is read as well, since missing states and keys are reported there.
 */
#include "hud/MissionUiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "platform/Localizer.h"

namespace {

// Adds nothing of its own: the manager, the log and the lookup helpers come from the fixture.
class InterfaceTemplateTest : public hbtest::MissionUiFixture {};

// Every object the mission's components look up by name, path or tag.
TEST_F(InterfaceTemplateTest, HasEveryNamedPartAndTag) {
    placeInterface();
    tick();
    EXPECT_FALSE(log.containsFragment("no state")) << "every animation state played exists";
    for (const char* path : {
             "HUD/StatsPanel/AmmoCount", "HUD/StatsPanel/AmmoIcon", "HUD/StatsPanel/Time", "HUD/StatsPanel/Kills",
             "HUD/StatsPanel/Shield", "HUD/ScorePanel", "HUD/ScorePanel/Score", "HUD/ProgressSlider", "HUD/PauseButton",
             "MessageCanvas", "Panels/FadeElement", "Panels/PanelBrief/BriefPanel",
             "Panels/PanelBrief/BriefPanel/StartButton", "Panels/StartPanel", "Panels/PausePanel/ButtonsPanel",
             "Panels/EndScreen/EndMessage/EndText", "Panels/EndScreen/EndPanel/ButtonsPanel/NextLevel",
             "Panels/EndScreen/EndPanel/ButtonsPanel/ChallengesButton", "Panels/EndScreen/EndPanel/ButtonsPanel/MenuButton",
             "Panels/UnlockPanel/StripPanel", "Panels/UnlockPanel/UnlockText", "Panels/UnlockPanel/ContinueButton"})
        EXPECT_NE(at(path), nullptr) << path;

    // What the mission manager finds by name and tag in the scene.
    for (const char* name : {"EndText", "UnlockPanel", "PausePanel", "PanelBrief", "PauseButton"})
        EXPECT_NE(engine().find(name), nullptr) << name;
    // Tags are checked apart from names, because an object can keep its name and path and still
    // lose its tag.
    for (const char* tag : {"HUD", "MessageCanvas", "FadeElement"}) EXPECT_NE(engine().findWithTag(tag), nullptr) << tag;

    // The end message's banner is the first child of the end panel's parent.
    engine::SceneObject* banner = at("Panels/EndScreen/EndPanel")->parent()->child(0);
    // The banner is taken by index, so placing another child before it under the end screen breaks
    // this even if all names stay the same.
    ASSERT_NE(banner->getComponent<engine::anim::Animator>(), nullptr);
    EXPECT_NE(banner->getComponent<engine::anim::Animator>()->controller->state("EndMessageVictorySlideIn"), nullptr);
    // The unlock strip's first child shows the item.
    EXPECT_NE(at("Panels/UnlockPanel/StripPanel")->child(0)->getComponent<engine::ui::Graphic>(), nullptr);

    auto* fade = engine().findWithTag("FadeElement")->getComponent<engine::ui::Graphic>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->fullScreen);
    // Black with alpha 0: the fade covers the whole screen but must start out invisible.
    EXPECT_EQ(fade->color, engine::Rgba(0, 0, 0, 0));
}

TEST_F(InterfaceTemplateTest, OnlyTheEndPanelOfTheMissionKindStays) {
    struct Case { Mode mode; const char* stays; const char* goes; const char* logged; };
    for (const Case& c : {Case{Mode::TimeLimit, "EndPanel", "EndPanelEndless", "destroying endless panel"},
                          Case{Mode::Endless, "EndPanelEndless", "EndPanel", "destroying standard panel"}}) {
        // The mode has to be set before the interface is placed, since the first frame picks the
        // panel by it.
        manager->selectedMode = c.mode;
        // Emptied so that the panel of the previous round cannot be mistaken for the one this
        // round registers.
        manager->endPanel = {};
        engine::SceneObject& ui = placeInterface();
        tick();
        EXPECT_EQ(ui.find(std::string("Panels/EndScreen/") + c.goes), nullptr) << c.goes;
        engine::SceneObject* kept = ui.find(std::string("Panels/EndScreen/") + c.stays);
        // Stops here if the panel is missing, as the next check reads through the pointer.
        ASSERT_NE(kept, nullptr) << c.stays;
        EXPECT_FALSE(kept->activeSelf()) << "waits switched off for the end";
        EXPECT_EQ(manager->endPanel.get(), kept);
        EXPECT_TRUE(log.contains(c.logged));
        // Clears this round's interface, with a tick to complete the removal, before the next
        // round places another.
        ui.remove();
        tick();
    }
}


// The mission scene makes the interface before the level: the parts that need the mission
// set themselves up at their first frame.
TEST_F(InterfaceTemplateTest, SetsUpWhenTheLevelComesAfterIt) {
    manager->selectedMode = Mode::Endless;
    manager->InitialHighscore = 30;
    // Without its tag the manager cannot be found as the map while the interface is being placed,
    // which imitates a level that is not there yet.
    manager->object().setTag(engine::Tags::untagged);
    engine::SceneObject& ui = placeInterface();
    manager->object().setTag("Map"); // the level arrives later in the same scene load
    tick();
    EXPECT_EQ(ui.find("Panels/EndScreen/EndPanel"), nullptr);
    EXPECT_EQ(manager->endPanel.get(), ui.find("Panels/EndScreen/EndPanelEndless"));
    // An endless mission has no goal to fill the slider towards, so it is switched off.
    EXPECT_FALSE(ui.find("HUD/ProgressSlider")->activeSelf());
    // The record of 30 is padded to four digits, which also shows that the late manager was read.
    EXPECT_EQ(textAt("HUD/ScorePanel/Score"), "0030");
}

TEST_F(InterfaceTemplateTest, LabelsComeByKeyAndFollowTheLanguage) {
    placeInterface();
    tick();
    platform::Localizer& texts = platform::Localizer::instance();
    EXPECT_EQ(textAt("Panels/PausePanel/Title"), texts.text("UI.Paused"));
    EXPECT_EQ(textAt("Panels/PanelBrief/BriefPanel/StartButton/Label"), texts.text("UI.Start"));
    ASSERT_TRUE(texts.setLanguage("de"));
    // Compared with the German word itself and without a tick, so the label must have changed
    // during setLanguage.
    EXPECT_EQ(textAt("Panels/PausePanel/Title"), "Pause");
    // Comes last so that it covers the lookups in both languages.
    EXPECT_FALSE(log.containsFragment("no text for the key")) << "every label's key exists";
}

} // namespace
