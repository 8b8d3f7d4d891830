// The character screen on its real prefab, inside a menu host, driven as a player would.
#include <string>
#include <vector>

#include "MenuHost.h"
#include "app/MissionLauncher.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "flow/Scenes.h"
#include "menus/CharSelectionScript.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"
#include "player/PlayerScript.h"
#include "progress/Settings.h"

namespace {

using engine::input::Key;
using hivebreak::CharSelectionScript;

// The order matters: shown() lists the panels in it, and the expected strings are written to
// match. Each name serves as panel name, as stored value and as the player's CharacterName.
const char* kAll[] = {"Lillith", "Commando", "Robot", "Alien", "Colonel", "Scientist"};

// The tests work the screen through the host's click and key helpers and read the result from the
// toggles, the selection and the preference store.
class CharacterSelectionTest : public hbtest::MenuHost {
protected:
    platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }
    // A fresh install's defaults, then the screen placed (closed) in the host.
    void placeFresh(bool padModule = false) {
        // The defaults are loaded before the screen is placed, so a test that wants another stored
        // value sets it between this and open().
        hivebreak::Settings::LoadSettings();
        place("Prefabs/Menus/CharacterSelection", padModule);
    }
    CharSelectionScript& chooser() { return *at("View").getComponent<CharSelectionScript>(); }
    engine::ui::ScrollRect& view() { return *at("View").getComponent<engine::ui::ScrollRect>(); }
    std::string panel(const std::string& name) { return "View/Content/" + name; }
    bool on(const std::string& name) { return at(panel(name)).getComponent<engine::ui::Toggle>()->isOn; }
    float label(const std::string& name) { return at(panel(name) + "/Label").getComponent<engine::ui::CanvasGroup>()->alpha; }
    // The panels shown, in order, with "*" after the one whose toggle is on and "+" after the
    // one whose label shows.
    std::string shown() {
        // Hidden panels are left out, so a missing name means a locked character. With Lillith on
        // and her label showing, and Commando merely visible, the result is "Lillith*+ Commando".
        std::string out;
        for (const char* name : kAll) {
            if (!at(panel(name)).activeSelf()) continue;
            out += std::string(out.empty() ? "" : " ") + name + (on(name) ? "*" : "") + (label(name) > 0.5f ? "+" : "");
        }
        return out;
    }
    // Waits at most 120 frames and then looks once more, so a scene that arrives on the last tick
    // still counts.
    bool untilScene(int index) {
        for (int i = 0; i < 120 && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
};

TEST_F(CharacterSelectionTest, AFreshInstallShowsLillithAndCommandoWithLillithChosen) {
    placeFresh();
    open();
    EXPECT_EQ(shown(), "Lillith*+ Commando");
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(selected(), "Lillith") << "the pad and the keyboard start on the chosen panel";
    for (const char* locked : {"Robot", "Alien", "Colonel", "Scientist"})
        EXPECT_TRUE(log.contains(std::string("deactivating ") + locked, engine::LogLevel::Warning)) << locked;
    EXPECT_TRUE(log.contains("Load Char Panel Activating...", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("on enable Activating...", engine::LogLevel::Warning));
    // Two panels fit the view: nothing to scroll, the row sits in the middle.
    auto viewRect = at("View").getComponent<engine::ui::RectTransform>()->screenRect();
    auto row = at("View/Content").getComponent<engine::ui::RectTransform>()->screenRect();
    // Half a unit of tolerance allows for rounding in the layout.
    EXPECT_NEAR(row.center().x, viewRect.center().x, 0.5f);
}

TEST_F(CharacterSelectionTest, AStoredCharacterThatIsLockedLeavesEveryToggleOff) {
    placeFresh();
    // This first visit switches Lillith's toggle on, which gives the second opening an old state
    // that it has to clear.
    open();
    screen().close();
    tick();
    store().setString("Character", "Robot"); // locked: its panel is hidden
    open();
    EXPECT_EQ(shown(), "Lillith Commando") << "Lillith's toggle from the last visit is off too";
    // This time the store changes while the screen is still open, so closing must leave the stored
    // name alone. The name belongs to no panel, where Robot's panel exists but is hidden.
    store().setString("Character", "Nobody");
    screen().close();
    open();
    EXPECT_EQ(shown(), "Lillith Commando");
}

TEST_F(CharacterSelectionTest, TheViewOpensAtTheStoredPositionAndKeepsTheSelectedPanelInView) {
    placeFresh();
    // Set after placing and before opening, so that the opening already sees it.
    chooser().debugEmAll = true;
    store().setFloat("ScrollPosition", 0.5f);
    open();
    EXPECT_EQ(shown(), "Lillith*+ Commando Robot Alien Colonel Scientist") << "debugEmAll shows every panel";
    // Only one number is stored, and it becomes x; y comes out as 1.
    EXPECT_EQ(chooser().lastPosition, engine::Vec2(0.5f, 1.0f));
    EXPECT_NEAR(view().normalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(log.contains("last saved position (0.50, 1.00)"));
    EXPECT_EQ(selected(), "Commando") << "Lillith is out of view there: the first panel in view is selected";

    // Moving right along the row scrolls the last panel fully into view.
    for (int i = 0; i < 6; ++i) key(Key::Right);
    // Starting from Commando, four steps reach Scientist. The other two of the six show that the
    // selection stays at the end of the row.
    EXPECT_EQ(selected(), "Scientist");
    EXPECT_GT(view().normalizedPosition().x, 0.9f);
    auto viewRect = at("View").getComponent<engine::ui::RectTransform>()->screenRect();
    auto last = at(panel("Scientist")).getComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_LE(last.xMax(), viewRect.xMax() + 0.5f);
}

TEST_F(CharacterSelectionTest, ConfirmingWithoutAChoiceStoresNothingAndBackDropsAChoice) {
    placeFresh();
    open();
    click("Buttons/Confirm");
    EXPECT_TRUE(mainShown()) << "confirm closes the screen";
    EXPECT_EQ(store().getString("Character"), "Lillith");
    // The name proves little, since Lillith was the choice before as well. The missing key is what
    // shows that confirming wrote nothing.
    EXPECT_FALSE(store().hasKey("ScrollPosition"));

    // Commando chosen, then Back: dropped, also for a later confirm without a choice.
    open();
    click(panel("Commando"));
    EXPECT_EQ(shown(), "Lillith Commando*+");
    click("Buttons/Back");
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(store().getString("Character"), "Lillith");
    open();
    EXPECT_EQ(shown(), "Lillith*+ Commando");
    click("Buttons/Confirm");
    EXPECT_EQ(store().getString("Character"), "Lillith");
    EXPECT_FALSE(store().hasKey("ScrollPosition"));
}

TEST_F(CharacterSelectionTest, ChoosingCommandoStoresHimAndTheNextMissionSpawnsHim) {
    spawn("Prefabs/Audio/AudioManager");
    placeFresh();
    open();
    // Clearing after the opening limits the log checks below to what the click and the confirm
    // write, such as the single "selecting Commando" line.
    log.clear();
    click(panel("Commando"));
    EXPECT_EQ(shown(), "Lillith Commando*+");
    // The cast is not checked at run time: it relies on the tests running the audio system on the
    // null device, which records what was played.
    auto& device = static_cast<engine::audio::NullAudioDevice&>(engine::audio::AudioSystem::instance().device());
    EXPECT_EQ(device.played().size(), 1u) << "one click sound for the switch of two toggles";
    EXPECT_TRUE(log.contains("The toggle group is changing and the selected GO is Commando", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("last position(0.00, 0.00)"));
    click("Buttons/Confirm");
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(selected(), "Open") << "back on the control that opened the screen";
    EXPECT_EQ(store().getString("Character"), "Commando");
    EXPECT_TRUE(store().hasKey("ScrollPosition"));
    EXPECT_EQ(log.count("selecting Commando"), 1);

    // Nothing hands the character to the launcher, so the spawned player shows that the choice
    // went through the store.
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/00").ok());
    ASSERT_TRUE(untilScene(hivebreak::Scenes::GameScene));
    engine::SceneObject* player = engine().findWithTag("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getComponent<hivebreak::PlayerScript>()->CharacterName, "Commando");
}

TEST_F(CharacterSelectionTest, TheKeyboardAloneChoosesConfirmsAndGoesBack) {
    placeFresh();
    open();
    key(Key::Right);
    EXPECT_EQ(selected(), "Commando");
    key(Key::Enter);
    EXPECT_EQ(shown(), "Lillith Commando*+");
    key(Key::Escape);
    EXPECT_TRUE(mainShown()) << "Escape goes back";
    EXPECT_EQ(store().getString("Character"), "Lillith") << "without storing";

    open();
    key(Key::Right);
    key(Key::Enter);
    key(Key::Down);
    EXPECT_EQ(selected(), "Confirm");
    key(Key::Left);
    EXPECT_EQ(selected(), "Back");
    key(Key::Up);
    EXPECT_EQ(selected(), "Lillith");
    // From Lillith the way to Confirm takes Down and then Right, while from Commando Down alone
    // was enough.
    key(Key::Down);
    key(Key::Right);
    EXPECT_EQ(selected(), "Confirm");
    key(Key::Enter);
    EXPECT_TRUE(mainShown());
    // The selection passed over Lillith on its way to the button, yet Commando is stored: moving
    // the selection does not choose, pressing Enter on a panel does.
    EXPECT_EQ(store().getString("Character"), "Commando");
}

TEST_F(CharacterSelectionTest, APadAloneChoosesAndGoesBack) {
    auto& pads = platform::GamepadInput::instance();
    // The pad is attached before the screen is placed, and placeFresh(true) asks the host for the
    // pad's input module.
    auto pad = pads.attachVirtualPad("Pad");
    placeFresh(true);
    open();
    EXPECT_EQ(selected(), "Lillith");
    // Takes a function that sets one input down or up, holds it for a frame and releases it for a
    // frame, so buttons and directions share the same timing.
    auto press = [&](auto set) {
        set(true);
        tick();
        set(false);
        tick();
    };
    press([&](bool d) { pads.setVirtualDirection(pad, platform::PadDirection::Right, d); });
    EXPECT_EQ(selected(), "Commando");
    press([&](bool d) { pads.setVirtualButton(pad, platform::PadButton::Action1, d); });
    EXPECT_EQ(shown(), "Lillith Commando*+");
    press([&](bool d) { pads.setVirtualButton(pad, platform::PadButton::Action2, d); });
    EXPECT_TRUE(mainShown()) << "east goes back";
    EXPECT_EQ(store().getString("Character"), "Lillith");
}

TEST_F(CharacterSelectionTest, DraggingTheRowScrollsItWithoutChoosing) {
    placeFresh();
    chooser().debugEmAll = true;
    open();
    auto& in = engine::input::Input::instance();
    // The finger lands on Commando's panel, where a tap would choose him, so Lillith still being
    // marked at the end tells a drag from a tap.
    engine::Vec2 from = centre(panel("Commando"));
    in.touchDown(3, from);
    tick();
    for (int i = 1; i <= 4; ++i) {
        // Each move is measured from the starting point and not from the last one, so the finger
        // is 40, 80, 120 and at last 160 units to the left.
        in.touchMove(3, from - engine::Vec2{40.0f * i, 0.0f});
        tick();
    }
    in.touchUp(3);
    tick();
    EXPECT_GT(view().normalizedPosition().x, 0.3f);
    EXPECT_EQ(shown(), "Lillith*+ Commando Robot Alien Colonel Scientist") << "a drag is not a tap";
}

TEST_F(CharacterSelectionTest, EachOfTheSixChosenHereIsTheOneTheSpawnerPlaces) {
    placeFresh();
    chooser().debugEmAll = true;
    for (const char* name : kAll) {
        SCOPED_TRACE(name);
        // With this name stored no toggle is on at opening, so each of the six, Lillith included,
        // has to be chosen by the key press below.
        store().setString("Character", "Nobody");
        open();
        // The panel may sit beyond the view's edge: the keyboard walks there.
        for (int i = 0; i < 6 && selected() != name; ++i) key(Key::Right);
        key(Key::Enter);
        click("Buttons/Confirm");
        EXPECT_EQ(store().getString("Character"), name);
        spawn("Prefabs/Mission/PlayerSpawner", {50, 40, 0});
        engine::SceneObject* player = engine().findWithTag("Player");
        ASSERT_TRUE(player);
        EXPECT_EQ(player->getComponent<hivebreak::PlayerScript>()->CharacterName, name);
        // The player has to be gone before the next round, or findWithTag could return the
        // previous character. The tick gives the engine a frame after the removal.
        player->remove();
        tick();
    }
}

} // namespace
