#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Event.h"
#include "engine/System.h"
#include "platform/GamepadDevice.h"
#include "platform/InputBindings.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

// The game's view of its input devices: gamepads (hot-plugged through SDL's game controller
// support and its mapping database), the keyboard as a device named "Keyboard", and the
// placeholder "None" when no device is active. The active device is the one used last.
// States are per frame, applied at the start of each frame like the keyboard's.
class GamepadInput : public engine::System {
public:
    // The gamepad input of the running engine, made on first use (after the keyboard input it
    // reads); precondition: an engine exists.
    static GamepadInput& instance();

    GamepadInput();
    ~GamepadInput() override;
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Devices attached now, in the order they came: pads, and the keyboard once it was used.
    std::vector<GamepadDevice*> devices() const;
    // Number of attached devices.
    int deviceCount() const { return static_cast<int>(devices_.size()); }
    // True if `device` is the keyboard device.
    bool isKeyboard(const GamepadDevice& device) const { return &device == &keyboard_; }
    // True if a device other than the keyboard is attached.
    bool padAttached() const;
    // The device used last, or the placeholder named "None".
    GamepadDevice& activeDevice();
    const GamepadDevice& activeDevice() const;

    // At once: every button held or pressed now, on every device and the keyboard keys behind
    // them, reads as up until released (the press that started something is spent).
    void swallowHeldButtons();

    // Raised at the start of the frame in which a device comes or goes.
    engine::Event<GamepadDevice&> deviceAttached;
    engine::Event<GamepadDevice&> deviceDetached;

    // Takes SDL controller events (added, removed, buttons, axes); others are ignored.
    void handleEvent(const SDL_Event& event);
    // Loads extra controller mappings (SDL's gamecontrollerdb format) from `file` if it exists;
    // the number added, or -1 on a bad file.
    static int loadMappings(const std::string& file);

    // The keys and pad buttons of the mission actions (the defaults until set).
    const InputBindings& bindings() const { return bindings_; }
    // From the next frame start on, the devices' actions follow `bindings`.
    void setBindings(const InputBindings& bindings) { bindings_ = bindings; }
    // A pad button (SDL's numbering) that went down on any pad this frame, or -1.
    int padButtonPressed() const { return padButtonPressed_; }

    // Scripted pads for tests and the player bot (applied at the next frame start).
    // Returns the new pad's id.
    std::int64_t attachVirtualPad(std::string name);
    // A device button; the pad's button of the shipped layout goes with it.
    void setVirtualButton(std::int64_t pad, PadButton button, bool down);
    // A pad button by SDL's numbering, as a real pad sends it.
    void setVirtualPadButton(std::int64_t pad, int sdlButton, bool down);
    void setVirtualDirection(std::int64_t pad, PadDirection direction, bool down);
    void detachVirtualPad(std::int64_t pad);

    void beginFrame() override;

private:
    struct ControllerCloser {
        void operator()(_SDL_GameController* c) const;
    };
    struct Pad {
        std::unique_ptr<GamepadDevice> device;
        std::unique_ptr<_SDL_GameController, ControllerCloser> controller;
        std::int32_t joystickId = -1;
    };
    struct Attach { std::int64_t id; std::string name; int sdlIndex; };
    struct Detach { std::int64_t id; std::int32_t joystickId; };
    struct Button { std::int64_t id; std::int32_t joystickId; PadButton button; bool down; };
    struct Direction { std::int64_t id; std::int32_t joystickId; PadDirection direction; bool down; };
    struct Stick { std::int32_t joystickId; int axis; float value; };
    struct RawButton { std::int64_t id; std::int32_t joystickId; int button; bool down; };
    using Action = std::variant<Attach, Detach, Button, Direction, Stick, RawButton>;

    Pad* findPad(std::int64_t id, std::int32_t joystickId);
    void apply(const Action& a);
    void readKeyboard();
    void readPadActions(GamepadDevice& pad);
    void makeActive(GamepadDevice& d) { active_ = &d; }

    GamepadDevice placeholder_{GamepadDevice::kPlaceholderId, "None"};
    GamepadDevice keyboard_{1, "Keyboard"};
    bool keyboardAttached_ = false;
    std::vector<Pad> pads_;
    std::vector<GamepadDevice*> devices_;
    GamepadDevice* active_ = &placeholder_;
    std::vector<Action> queue_;
    std::vector<GamepadDevice*> attachedThisFrame_, usedThisFrame_;
    std::int64_t nextId_ = 2;
    InputBindings bindings_ = InputBindings::defaults();
    int padButtonPressed_ = -1;
};

} // namespace platform
