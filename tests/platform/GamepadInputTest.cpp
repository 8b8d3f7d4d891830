/*
 * Drives the gamepad service with virtual pads and simulated keys, and checks which device is
 * active and what its buttons report. Input is set first and takes effect at the next tick, so the
 * tests alternate between changing something, ticking once and looking. A press or a release shows
 * for one tick, while held lasts as long as the button is down. The keyboard goes through the same
 * device interface as the pads.
 */
#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "platform/GamepadInput.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using platform::GamepadInput;
using platform::PadButton;
using platform::PadDirection;

class GamepadInputTest : public hbtest::EngineFixture {
protected:
    GamepadInput& pads() { return GamepadInput::instance(); }
    Input& keys() { return Input::instance(); }
};

TEST_F(GamepadInputTest, WithoutDevicesTheActiveOneIsThePlaceholder) {
    tick();
    EXPECT_EQ(pads().deviceCount(), 0);
    // With nothing attached there is still a device to ask: a placeholder that reports no button
    // pressed.
    EXPECT_TRUE(pads().activeDevice().isPlaceholder());
    EXPECT_EQ(pads().activeDevice().name(), "None");
    EXPECT_FALSE(pads().activeDevice().anyButtonPressed());
}

TEST_F(GamepadInputTest, APadComesUsedAndGoesWithItsEvents) {
    std::vector<std::string> events;
    // Both handlers write to one list, with + for attached and - for detached, so the check at the
    // end covers the order and the number of events.
    auto a = pads().deviceAttached.subscribe([&](platform::GamepadDevice& d) { events.push_back("+" + d.name()); });
    auto b = pads().deviceDetached.subscribe([&](platform::GamepadDevice& d) { events.push_back("-" + d.name()); });
    auto pad = pads().attachVirtualPad("Test Pad");
    tick();
    EXPECT_EQ(pads().deviceCount(), 1);
    EXPECT_TRUE(pads().padAttached());
    EXPECT_EQ(pads().activeDevice().name(), "Test Pad");

    pads().setVirtualButton(pad, PadButton::Action1, true);
    pads().setVirtualDirection(pad, PadDirection::Right, true);
    tick();
    EXPECT_TRUE(pads().activeDevice().pressed(PadButton::Action1));
    EXPECT_TRUE(pads().activeDevice().held(PadDirection::Right));
    EXPECT_TRUE(pads().activeDevice().anyButtonPressed());
    // Nothing changes before this tick, so the press is over while the button stays held.
    tick();
    EXPECT_FALSE(pads().activeDevice().pressed(PadButton::Action1));
    EXPECT_TRUE(pads().activeDevice().held(PadButton::Action1));
    pads().setVirtualButton(pad, PadButton::Action1, false);
    tick();
    EXPECT_TRUE(pads().activeDevice().released(PadButton::Action1));

    pads().detachVirtualPad(pad);
    tick();
    EXPECT_EQ(pads().deviceCount(), 0);
    EXPECT_TRUE(pads().activeDevice().isPlaceholder());
    EXPECT_EQ(events, (std::vector<std::string>{"+Test Pad", "-Test Pad"}));
}

TEST_F(GamepadInputTest, TheDeviceUsedLastIsActive) {
    auto one = pads().attachVirtualPad("One");
    auto two = pads().attachVirtualPad("Two");
    tick();
    // Neither pad has been used yet, and the one attached first is active.
    EXPECT_EQ(pads().activeDevice().name(), "One");
    pads().setVirtualButton(two, PadButton::Menu, true);
    tick();
    EXPECT_EQ(pads().activeDevice().name(), "Two");
    // Menu is still down on Two here. Holding a button does not keep a device active; the newer
    // press on One takes over.
    pads().setVirtualButton(one, PadButton::Action3, true);
    tick();
    EXPECT_EQ(pads().activeDevice().name(), "One");
    pads().detachVirtualPad(one);
    tick();
    EXPECT_EQ(pads().activeDevice().name(), "Two") << "the active pad going leaves the last one attached";
}

TEST_F(GamepadInputTest, TheKeyboardIsADeviceOnceUsed) {
    tick();
    EXPECT_EQ(pads().deviceCount(), 0) << "an untouched keyboard is not a device yet";
    struct Mapping { Key key; PadButton button; };
    // Several keys share a button, and Key::Up stands both here for Action1 and among the
    // directions below.
    const Mapping buttons[] = {
        {Key::Up, PadButton::Action1}, {Key::W, PadButton::Action1}, {Key::Space, PadButton::Action1},
        {Key::Z, PadButton::Action1}, {Key::X, PadButton::Action3}, {Key::Escape, PadButton::Menu},
        {Key::P, PadButton::Menu}, {Key::Enter, PadButton::Menu},
    };
    for (const Mapping& m : buttons) {
        keys().pressKey(m.key);
        tick();
        EXPECT_EQ(pads().activeDevice().name(), "Keyboard");
        EXPECT_TRUE(pads().activeDevice().pressed(m.button)) << static_cast<int>(m.key);
        // Each key is let go before the next is tried. One left down would keep a shared button
        // held, and the next key would bring no new press.
        keys().releaseKey(m.key);
        tick();
        EXPECT_TRUE(pads().activeDevice().released(m.button)) << static_cast<int>(m.key);
    }
    struct Dir { Key key; PadDirection direction; };
    const Dir dirs[] = {{Key::Left, PadDirection::Left}, {Key::A, PadDirection::Left}, {Key::Right, PadDirection::Right},
                        {Key::D, PadDirection::Right}, {Key::Up, PadDirection::Up}, {Key::Down, PadDirection::Down}};
    for (const Dir& d : dirs) {
        keys().pressKey(d.key);
        tick();
        EXPECT_TRUE(pads().activeDevice().held(d.direction)) << static_cast<int>(d.key);
        keys().releaseKey(d.key);
        tick();
        EXPECT_FALSE(pads().activeDevice().held(d.direction));
    }
    // All those keys make up one device, and it stays attached after they are released.
    EXPECT_EQ(pads().deviceCount(), 1);

    // Space and Z both stand for Action1, so letting go of Space alone must not count as a
    // release.
    keys().pressKey(Key::Space);
    keys().pressKey(Key::Z);
    tick();
    keys().releaseKey(Key::Space);
    tick();
    EXPECT_TRUE(pads().activeDevice().held(PadButton::Action1)) << "a button held by two keys stays down for the other";
    EXPECT_FALSE(pads().activeDevice().released(PadButton::Action1));
    // The key goes down and up before the tick, so both changes have to be reported in the same
    // frame. Z is still down, but it belongs to another button.
    keys().tapKey(Key::X);
    tick();
    EXPECT_TRUE(pads().activeDevice().pressed(PadButton::Action3));
    EXPECT_TRUE(pads().activeDevice().released(PadButton::Action3)) << "a tap between frames shows both";
}

} // namespace
