/*
 * Loads the credits or the story, works one input device and waits for the main menu. Every device
 * goes through the same helper, which spreads its actions over frames so the game can see a press
 * and its release separately. The cases pair each of the two scenes with each device.
 */
#include <functional>
#include <ostream>
#include <string>

#include "GameFixture.h"
#include "engine/input/Input.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "platform/GamepadInput.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using hivebreak::Scenes;

// The credits and the story lead to the main menu with any one device: the keyboard (Enter on
// the selected control, Escape), a pad (south, east), the mouse on the button, a touch.
enum class Device { Enter, Escape, PadSouth, PadEast, Mouse, Touch };

struct LeaveCase {
    int scene;
    Device device;
    engine::Vec2 button; // where its button is, for the mouse and touch
};

// The device prints as its place in the enum, from 0 for Enter to 5 for Touch.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << "scene " << c.scene << " by device " << static_cast<int>(c.device); }

class LeavingScenesTest : public hbtest::GameFixture, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void use(Device d, engine::Vec2 at) {
        Input& in = Input::instance();
        // The pad gets a frame to be noticed before its first press, and press and release get one
        // each. Both must use the id returned on attaching.
        auto pad = [&](platform::PadButton b) {
            auto& pads = platform::GamepadInput::instance();
            std::int64_t id = pads.attachVirtualPad("Test pad");
            tick();
            pads.setVirtualButton(id, b, true);
            tick();
            pads.setVirtualButton(id, b, false);
            tick();
        };
        switch (d) {
        case Device::Enter: in.tapKey(Key::Enter); tick(); break;
        case Device::Escape: in.tapKey(Key::Escape); tick(); break;
        case Device::PadSouth: pad(platform::PadButton::Action1); break;
        case Device::PadEast: pad(platform::PadButton::Action2); break;
        case Device::Mouse:
            // The pointer arrives a frame before the press, so the button can already be under it
            // when the click begins.
            in.moveMouse(at);
            tick();
            in.pressMouse(engine::input::MouseButton::Left);
            tick();
            in.releaseMouse(engine::input::MouseButton::Left);
            tick();
            break;
        case Device::Touch:
            // The 7 only identifies the finger, and the release must give the same number.
            in.touchDown(7, at);
            tick();
            in.touchUp(7);
            tick();
            break;
        }
    }
};

TEST_P(LeavingScenesTest, ReachesTheMainMenu) {
    const LeaveCase& c = GetParam();
    ASSERT_TRUE(hivebreak::StartUp::prepare());
    ASSERT_TRUE(engine().scenes().loadSceneNow(c.scene).ok());
    // Lets the scene's opening frames pass before the input arrives.
    seconds(0.5f);
    use(c.device, c.button);
    // Stops at the first change of scene or after 40 frames. The check below then tells the main
    // menu from a wrong scene or from no change at all.
    for (int i = 0; i < 40 && engine().activeScene().buildIndex() == c.scene; ++i) tick();
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
}

// Only the mouse and touch use these positions; the key and pad cases carry them unused.
constexpr engine::Vec2 kCreditsBack{48, 18};
constexpr engine::Vec2 kStorySkip{600, 17};
INSTANTIATE_TEST_SUITE_P(AnyDevice, LeavingScenesTest, ::testing::Values(
    LeaveCase{Scenes::CreditsScene, Device::Enter, kCreditsBack},
    LeaveCase{Scenes::CreditsScene, Device::Escape, kCreditsBack},
    LeaveCase{Scenes::CreditsScene, Device::PadSouth, kCreditsBack},
    LeaveCase{Scenes::CreditsScene, Device::PadEast, kCreditsBack},
    LeaveCase{Scenes::CreditsScene, Device::Mouse, kCreditsBack},
    LeaveCase{Scenes::CreditsScene, Device::Touch, kCreditsBack},
    LeaveCase{13, Device::Enter, kStorySkip},
    LeaveCase{13, Device::Escape, kStorySkip},
    LeaveCase{13, Device::PadSouth, kStorySkip},
    LeaveCase{13, Device::PadEast, kStorySkip},
    LeaveCase{13, Device::Mouse, kStorySkip},
    LeaveCase{13, Device::Touch, kStorySkip}));

} // namespace
