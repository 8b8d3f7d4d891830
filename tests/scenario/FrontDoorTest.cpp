#include <string>

#include "GameFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using hivebreak::Scenes;
using platform::PadButton;
using platform::PadDirection;

enum class Hands { Keyboard, Pad, Mouse };

// A new player's whole way in and out of a first mission, on a fresh install, with one kind
// of input only: the start-up, the title, the main menu's Play, the jungle in the world
// carousel, its first mission and brief, the mission's own brief, a win, and the end panel's
// "Missions" back to the jungle's list, where the second mission is now open.
class FrontDoorTest : public hbtest::GameFixture, public ::testing::WithParamInterface<Hands> {
protected:
    // An object by its path in the active scene, switched off ones too; nullptr if none.
    engine::SceneObject* find(const std::string& path) {
        const auto slash = path.find('/');
        engine::SceneObject* o = engine().find(path.substr(0, slash));
        return o && slash != std::string::npos ? o->find(path.substr(slash + 1)) : o;
    }
    bool shown(const std::string& path) {
        engine::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    bool untilScene(int index, float limit = 6.0f) {
        for (int i = 0; i < static_cast<int>(limit * 30) && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
    bool untilShown(const std::string& path, float limit = 6.0f) {
        for (int i = 0; i < static_cast<int>(limit * 30) && !shown(path); ++i) tick();
        return shown(path);
    }
    std::string selectedName() {
        auto* events = engine::ui::EventSystem::current();
        return events && events->selected() ? events->selected()->name() : "nothing";
    }

    void keyTap(Key k) {
        Input::instance().tapKey(k);
        ticks(2);
    }
    void padPress(PadButton b) {
        auto& pads = platform::GamepadInput::instance();
        pads.setVirtualButton(pad_, b, true);
        tick();
        pads.setVirtualButton(pad_, b, false);
        ticks(2);
    }
    void padMove(PadDirection d) {
        auto& pads = platform::GamepadInput::instance();
        pads.setVirtualDirection(pad_, d, true);
        tick();
        pads.setVirtualDirection(pad_, d, false);
        tick();
    }
    void click(const std::string& path) {
        engine::SceneObject* o = find(path);
        ASSERT_TRUE(o) << path;
        auto& in = Input::instance();
        in.moveMouse(o->getComponent<engine::ui::RectTransform>()->screenRect().center());
        tick();
        in.pressMouse(engine::input::MouseButton::Left);
        tick();
        in.releaseMouse(engine::input::MouseButton::Left);
        ticks(2);
    }
    // Any button, as a title or a mission brief asks for.
    void anyButton(const std::string& mouseTarget) {
        switch (GetParam()) {
        case Hands::Keyboard: keyTap(Key::Enter); break;
        case Hands::Pad: padPress(PadButton::Action1); break;
        case Hands::Mouse: click(mouseTarget); break;
        }
    }
    // Presses the control at `path`: the keys and the pad walk the selection there with
    // `toward` first (as a player reads the screen), the mouse clicks it.
    void press(const std::string& path, PadDirection toward = PadDirection::Right) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (GetParam() == Hands::Mouse) {
            click(path);
            return;
        }
        for (int i = 0; i < 6 && selectedName() != name; ++i) {
            if (GetParam() == Hands::Pad) {
                padMove(toward);
            } else {
                const Key keys[] = {Key::Left, Key::Right, Key::Up, Key::Down}; // as PadDirection
                keyTap(keys[static_cast<int>(toward)]);
            }
        }
        ASSERT_EQ(selectedName(), name) << "the selection reaches " << path;
        if (GetParam() == Hands::Pad) padPress(PadButton::Action1);
        else keyTap(Key::Enter);
    }

    std::int64_t pad_ = 0;
};

TEST_P(FrontDoorTest, AFreshInstallReachesAMissionClearsItAndComesBackToTheNextOne) {
    if (GetParam() == Hands::Pad) pad_ = platform::GamepadInput::instance().attachVirtualPad("Test pad");
    auto& store = platform::PreferenceStore::instance();

    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::IntroLoading).ok());
    ASSERT_TRUE(untilScene(Scenes::MainMenu));
    EXPECT_EQ(store.getInt("deployments"), 15);
    EXPECT_EQ(store.getString("Character"), "Lillith");
    ASSERT_TRUE(untilShown("Menu/Screens/Title"));
    ticks(10);
    anyButton("Menu/Screens/Title");
    ASSERT_TRUE(untilShown("Menu/Screens/Main"));

    press("Menu/Screens/Main/Buttons/Play", PadDirection::Up);
    ASSERT_TRUE(untilScene(Scenes::SectorSelection));
    seconds(1.0f);
    press("Carousel/Enter", PadDirection::Down);
    ASSERT_TRUE(untilScene(Scenes::MayanSelection));
    seconds(1.0f);
    press("Selection/Menu/Missions/Mission00", PadDirection::Left);
    seconds(1.0f);
    ASSERT_TRUE(shown("Selection/BriefPanel")) << "the brief slides in";
    press("Selection/BriefPanel/Buttons/Start", PadDirection::Down);
    ASSERT_TRUE(untilScene(Scenes::GameScene));
    EXPECT_EQ(hivebreak::LevelSelectionScript::instance()->levelName, "Mayan/00");

    // The mission's own brief waits for the player.
    seconds(2.0f);
    hivebreak::ChallengeManager* manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->isGamePlaying);
    anyButton("Interface/Panels/PanelBrief/BriefPanel/StartButton");
    ASSERT_TRUE(manager->isGamePlaying);
    seconds(1.5f);
    manager->setFinishedState(hivebreak::mission::ChallengeResult::cleared);
    const std::string missions = "Interface/Panels/EndScreen/EndPanel/ButtonsPanel/ChallengesButton";
    ASSERT_TRUE(untilShown(missions, 10.0f)) << "the end panel's buttons show";
    seconds(1.0f);
    press(missions, PadDirection::Right);
    ASSERT_TRUE(untilScene(Scenes::MayanSelection)) << "Missions returns to the jungle's list";
    seconds(1.0f);
    EXPECT_EQ(store.getInt("Mayan/01"), 1);
    auto* next = find("Selection/Menu/Missions/Mission01");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->getComponent<engine::ui::Button>()->isInteractable()) << "the next mission is open";
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(OneDevice, FrontDoorTest, ::testing::Values(Hands::Keyboard, Hands::Pad, Hands::Mouse),
                         [](const auto& info) {
                             switch (info.param) {
                             case Hands::Keyboard: return std::string("KeyboardOnly");
                             case Hands::Pad: return std::string("PadOnly");
                             case Hands::Mouse: return std::string("MouseOnly");
                             }
                             return std::string();
                         });

} // namespace
