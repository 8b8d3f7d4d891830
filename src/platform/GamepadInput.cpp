/*
 * Turns SDL controller events, scripted pad input and the keyboard into per-frame device states,
 * and picks the active device. Controller events and scripted calls change no device at once: they
 * go into one queue, which beginFrame() drains through apply(), so both sources take the same
 * path. The mission actions are then worked out from the bindings, first for the pads, then for
 * the keyboard. Devices that were used are noted in a shared list on the way, and its last entry
 * becomes the active one.
 */
#include "platform/GamepadInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"

namespace platform {
namespace {

using engine::input::Key;

// Half way is a clear push on every stick we tried, and no resting stick drifts that far.
constexpr float kStickThreshold = 0.5f;

// The list does not own its keys. Their array lives as long as the static table entry it
// initialises, so loop over entries by reference and keep no copies that might outlive the table.
struct KeyMap {
    PadButton button;
    std::initializer_list<Key> keys;
};

// Fixed keys that setBindings() does not touch. Up and W also stand in the direction table, so one
// press of either gives both Action1 and the Up direction.
const KeyMap kKeyboardButtons[] = {
    {PadButton::Action1, {Key::Up, Key::W, Key::Space, Key::Z}},
    {PadButton::Action2, {Key::C}},
    {PadButton::Action3, {Key::X}},
    {PadButton::Action4, {Key::V}},
    {PadButton::Menu, {Key::Escape, Key::P, Key::Enter, Key::KeypadEnter}},
};

struct DirectionMap {
    PadDirection direction;
    std::initializer_list<Key> keys;
};

const DirectionMap kKeyboardDirections[] = {
    {PadDirection::Left, {Key::Left, Key::A}},
    {PadDirection::Right, {Key::Right, Key::D}},
    {PadDirection::Up, {Key::Up, Key::W}},
    {PadDirection::Down, {Key::Down, Key::S}},
};

// Must stay the inverse of sdlButtonOf(): scripted buttons go from PadButton to SDL's number, real
// ones the other way, and both have to end in the same pair of raw and logical states.
std::optional<PadButton> buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::Action1;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::Action2;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::Action3;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Action4;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Menu;
    default: return std::nullopt;
    }
}

// The pad button of the shipped layout behind a device button or direction.
int sdlButtonOf(PadButton b) {
    switch (b) {
    case PadButton::Action1: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::Action2: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::Action3: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Action4: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Menu: return SDL_CONTROLLER_BUTTON_START;
    }
    return -1;
}

int sdlButtonOf(PadDirection d) {
    switch (d) {
    case PadDirection::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadDirection::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadDirection::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadDirection::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    }
    return -1;
}

// Several keys may share an action: it goes down with the first and up with the last.
struct Combined { bool held, pressed, released; };
// `wasHeld` is last frame's combined state. A second key pressed while the first is down gives no
// new press, because wasHeld is true. A tap with held false, anyPressed true and wasHeld false
// gives pressed and released in the same frame.
Combined combine(bool held, bool anyPressed, bool wasHeld) {
    bool isPressed = anyPressed && !wasHeld;
    bool isReleased = (wasHeld && !held) || (isPressed && !held); // the latter: a tap between frames
    return {held, isPressed, isReleased};
}

bool isRun(GameAction a) { return a == GameAction::RunLeft || a == GameAction::RunRight; }

std::optional<PadDirection> directionOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadDirection::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadDirection::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadDirection::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadDirection::Down;
    default: return std::nullopt;
    }
}

} // namespace

// Runs when a Pad leaves pads_ or is destroyed, so erasing the entry is what closes the
// controller. Scripted pads hold no controller.
void GamepadInput::ControllerCloser::operator()(_SDL_GameController* c) const {
    if (c) SDL_GameControllerClose(c);
}

GamepadInput& GamepadInput::instance() {
    return engine::Engine::instance().systemOrAdd<GamepadInput>([] {
        engine::input::Input::instance(); // the keyboard device reads it, so it must run first
        return std::make_unique<GamepadInput>();
    });
}

GamepadInput::GamepadInput() = default;
GamepadInput::~GamepadInput() = default;

// A copy of the list, but the pointers in it are not owned: a pad's pointer dies when its detach
// is applied.
std::vector<GamepadDevice*> GamepadInput::devices() const { return devices_; }

bool GamepadInput::padAttached() const { return !pads_.empty(); }

// active_ is never null: it starts at the placeholder, and apply() moves it to another device
// before the active one is destroyed.
GamepadDevice& GamepadInput::activeDevice() { return *active_; }
const GamepadDevice& GamepadInput::activeDevice() const { return *active_; }

int GamepadInput::loadMappings(const std::string& file) {
    std::error_code ec;
    // The overload with an error code returns false instead of throwing when the path cannot be
    // examined, so that case also counts as no file.
    if (!std::filesystem::is_regular_file(file, ec)) return 0;
    int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) engine::Log::warning("cannot read controller mappings from " + file + ": " + SDL_GetError());
    return added;
}

// Real pads are found by joystick id, scripted ones by device id, and -1 means "do not match on
// this". Without the >= 0 tests, a lookup of scripted pad 3 as (3, -1) would stop at any earlier
// scripted pad, whose joystickId is -1 too. The pointer holds until pads_ next changes.
GamepadInput::Pad* GamepadInput::findPad(std::int64_t id, std::int32_t joystickId) {
    for (Pad& p : pads_)
        if ((id >= 0 && p.device->id() == id) || (joystickId >= 0 && p.joystickId == joystickId)) return &p;
    return nullptr;
}

void GamepadInput::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is SDL's device index, while for a removed one it is the
        // joystick instance id. That is why Attach and Detach store it in different fields.
        queue_.push_back(Attach{-1, "", e.cdevice.which});
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        queue_.push_back(Detach{-1, e.cdevice.which});
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        // The raw button is queued for each SDL button, since any of them may be bound. The
        // logical button or direction follows only where one exists: a shoulder button queues the
        // raw action alone.
        queue_.push_back(RawButton{-1, e.cbutton.which, e.cbutton.button, down});
        if (auto b = buttonOf(e.cbutton.button)) queue_.push_back(Button{-1, e.cbutton.which, *b, down});
        else if (auto d = directionOf(e.cbutton.button)) queue_.push_back(Direction{-1, e.cbutton.which, *d, down});
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            queue_.push_back(Stick{e.caxis.which, e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f});
        break;
    default: break;
    }
}

std::int64_t GamepadInput::attachVirtualPad(std::string name) {
    // The id is given out now, before the pad exists, so the caller can queue buttons for it in
    // the same frame. The queue keeps their order, so the attach is applied first.
    std::int64_t id = nextId_++;
    queue_.push_back(Attach{id, std::move(name), -1});
    return id;
}

void GamepadInput::setVirtualButton(std::int64_t pad, PadButton button, bool down) {
    queue_.push_back(RawButton{pad, -1, sdlButtonOf(button), down});
    queue_.push_back(Button{pad, -1, button, down});
}

void GamepadInput::setVirtualDirection(std::int64_t pad, PadDirection direction, bool down) {
    queue_.push_back(RawButton{pad, -1, sdlButtonOf(direction), down});
    queue_.push_back(Direction{pad, -1, direction, down});
}

void GamepadInput::setVirtualPadButton(std::int64_t pad, int sdlButton, bool down) {
    // Also keeps the cast to Uint8 below from wrapping a larger number onto a real button.
    if (sdlButton < 0 || sdlButton >= kPadButtonSlots) return;
    queue_.push_back(RawButton{pad, -1, sdlButton, down});
    auto b = static_cast<Uint8>(sdlButton);
    if (auto logical = buttonOf(b)) queue_.push_back(Button{pad, -1, *logical, down});
    else if (auto d = directionOf(b)) queue_.push_back(Direction{pad, -1, *d, down});
}

void GamepadInput::detachVirtualPad(std::int64_t pad) { queue_.push_back(Detach{pad, -1}); }

void GamepadInput::apply(const Action& a) {
    if (auto* at = std::get_if<Attach>(&a)) {
        Pad pad;
        std::string name = at->name;
        std::int64_t id = at->id;
        if (at->sdlIndex >= 0) {
            SDL_GameController* c = SDL_GameControllerOpen(at->sdlIndex);
            if (!c) {
                engine::Log::warning(std::string("a gamepad was plugged in but cannot be opened: ") + SDL_GetError());
                return;
            }
            pad.joystickId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // Opening a pad that is already open only raises SDL's reference count, so closing it
            // here drops the extra reference and leaves the first entry working.
            if (findPad(-1, pad.joystickId)) { // SDL reports pads present at start twice
                SDL_GameControllerClose(c);
                return;
            }
            // From here on the Pad owns the controller. The early return above comes before this
            // and so has to close it by hand.
            pad.controller.reset(c);
            const char* n = SDL_GameControllerName(c);
            name = n && *n ? n : "Gamepad";
            id = nextId_++;
        }
        pad.device = std::make_unique<GamepadDevice>(id, name);
        GamepadDevice* d = pad.device.get();
        pads_.push_back(std::move(pad));
        devices_.push_back(d);
        attachedThisFrame_.push_back(d);
        engine::Log::message("gamepad attached: " + name);
        // A new pad takes over from the placeholder or the keyboard, but not from another pad.
        // Input later in the same frame can still change the choice.
        if (active_->isPlaceholder() || active_ == &keyboard_) makeActive(*d);
    } else if (auto* de = std::get_if<Detach>(&a)) {
        Pad* p = findPad(de->id, de->joystickId);
        if (!p) return;
        // Keeps the device alive until the listeners of deviceDetached have run. It is destroyed
        // when this branch ends, so they must not store the reference.
        std::unique_ptr<GamepadDevice> gone = std::move(p->device);
        // The entry to erase is the one whose device was just moved out and is now null. `p` must
        // not be used after this.
        pads_.erase(std::remove_if(pads_.begin(), pads_.end(), [](const Pad& x) { return !x.device; }), pads_.end());
        std::erase(devices_, gone.get());
        std::erase(attachedThisFrame_, gone.get());
        std::erase(usedThisFrame_, gone.get());
        engine::Log::message("gamepad detached: " + gone->name());
        if (active_ == gone.get()) active_ = devices_.empty() ? &placeholder_ : devices_.back();
        deviceDetached.raise(*gone);
    } else if (auto* b = std::get_if<Button>(&a)) {
        if (Pad* p = findPad(b->id, b->joystickId))
            if (p->device->setButton(b->button, b->down)) usedThisFrame_.push_back(p->device.get());
    } else if (auto* dir = std::get_if<Direction>(&a)) {
        if (Pad* p = findPad(dir->id, dir->joystickId))
            if (p->device->setDirection(dir->direction, dir->down)) usedThisFrame_.push_back(p->device.get());
    } else if (auto* r = std::get_if<RawButton>(&a)) {
        if (Pad* p = findPad(r->id, r->joystickId))
            if (p->device->setRawButton(r->button, r->down)) {
                usedThisFrame_.push_back(p->device.get());
                // If several buttons go down in one frame, the last one applied is kept.
                padButtonPressed_ = r->button;
            }
    } else if (auto* s = std::get_if<Stick>(&a)) {
        Pad* p = findPad(-1, s->joystickId);
        if (!p) return;
        engine::Vec2 stick = p->device->stick();
        // Values inside the dead zone become 0 and the rest are not rescaled: 0.15 gives 0, 0.3
        // stays 0.3.
        float v = std::fabs(s->value) < 0.2f ? 0.0f : s->value;
        if (s->axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = v;
        else stick.y = -v; // SDL's y points down
        p->device->setStick(stick);
        bool used = false;
        // The operator |= runs each call even when `used` is already true; with || a later
        // direction could keep its old state. For x = -0.6 and y = 0.6, Left and Up go down
        // together.
        used |= p->device->setDirection(PadDirection::Left, stick.x <= -kStickThreshold);
        used |= p->device->setDirection(PadDirection::Right, stick.x >= kStickThreshold);
        used |= p->device->setDirection(PadDirection::Up, stick.y >= kStickThreshold);
        used |= p->device->setDirection(PadDirection::Down, stick.y <= -kStickThreshold);
        if (used) usedThisFrame_.push_back(p->device.get());
    }
}

void GamepadInput::readKeyboard() {
    const engine::input::Keyboard& kb = engine::input::Input::instance().keyboard();
    keyboard_.beginFrame();
    bool used = false;
    for (const KeyMap& m : kKeyboardButtons) {
        bool held = false, pressed = false;
        for (Key k : m.keys) {
            held |= kb.held(k);
            pressed |= kb.pressed(k);
        }
        // Still last frame's state, because the device's beginFrame() clears presses and releases
        // but not held buttons. It must be read before setButtonFrame() overwrites it.
        bool wasHeld = keyboard_.held(m.button);
        // Several keys share a button: it goes down with the first and up with the last.
        bool isPressed = pressed && !wasHeld;
        bool isReleased = (wasHeld && !held) || (isPressed && !held); // the latter: a tap between frames
        keyboard_.setButtonFrame(m.button, held, isPressed, isReleased);
        used |= isPressed;
    }
    for (const DirectionMap& m : kKeyboardDirections) {
        bool held = false;
        for (Key k : m.keys) held |= kb.held(k) || kb.pressed(k); // a tap counts for its frame
        used |= keyboard_.setDirection(m.direction, held);
    }
    for (int i = 0; i < kGameActionCount; ++i) {
        auto action = static_cast<GameAction>(i);
        bool held = false, pressed = false;
        for (Key k : bindings_.keys(action)) {
            // A tap between two frames still runs for its frame, as the directions do.
            held |= kb.held(k) || (isRun(action) && kb.pressed(k));
            pressed |= kb.pressed(k);
        }
        // Escape is not in the bindings, so it is added here and pauses whatever the player has
        // bound.
        if (action == GameAction::Pause) {
            held |= kb.held(Key::Escape);
            pressed |= kb.pressed(Key::Escape);
        }
        Combined c = combine(held, pressed, keyboard_.actionHeld(action));
        keyboard_.setActionFrame(action, c.held, c.pressed, c.released);
        used |= c.pressed;
    }
    used |= kb.pressed(Key::Tab); // menus: Tab steps through the controls
    if (!used) return;
    if (!keyboardAttached_) {
        keyboardAttached_ = true;
        devices_.push_back(&keyboard_);
        attachedThisFrame_.push_back(&keyboard_);
    }
    // Comes after the pads' entries, so the keyboard becomes active when both were used in the
    // same frame.
    usedThisFrame_.push_back(&keyboard_);
}

void GamepadInput::readPadActions(GamepadDevice& pad) {
    for (int i = 0; i < kGameActionCount; ++i) {
        auto action = static_cast<GameAction>(i);
        int b = bindings_.padButton(action);
        bool held = pad.rawHeld(b), pressed = pad.rawPressed(b);
        // The stick always runs, whatever button the run is bound to.
        if (action == GameAction::RunLeft) held |= pad.stick().x <= -kStickThreshold;
        if (action == GameAction::RunRight) held |= pad.stick().x >= kStickThreshold;
        // A stick coming back to the middle sends no button release, so the release is found by
        // comparing frames: x = -0.6 last frame and 0 now ends RunLeft.
        bool wasHeld = pad.actionHeld(action);
        pad.setActionFrame(action, held, pressed, pad.rawReleased(b) || (wasHeld && !held));
    }
}

void GamepadInput::swallowHeldButtons() {
    for (Pad& p : pads_) p.device->swallowButtons();
    keyboard_.swallowButtons();
    engine::input::Input& input = engine::input::Input::instance();
    // Spending the device's buttons is not enough: readKeyboard() rebuilds them from the keys next
    // frame, and setButtonFrame() clears the spent mark. The second loop covers rebound keys that
    // the fixed table lacks.
    for (const KeyMap& m : kKeyboardButtons)
        for (Key k : m.keys) input.swallowKey(k);
    for (int i = 0; i < kGameActionCount; ++i)
        for (Key k : bindings_.keys(static_cast<GameAction>(i))) input.swallowKey(k);
}

void GamepadInput::beginFrame() {
    for (Pad& p : pads_) p.device->beginFrame();
    padButtonPressed_ = -1;
    // The queue is taken out before it is applied, so anything a deviceDetached listener queues
    // waits for the next frame and cannot disturb this loop.
    std::vector<Action> actions = std::move(queue_);
    queue_.clear();
    for (const Action& a : actions) apply(a);
    for (Pad& p : pads_) readPadActions(*p.device);
    readKeyboard();
    if (!usedThisFrame_.empty()) makeActive(*usedThisFrame_.back());
    auto attached = std::move(attachedThisFrame_);
    attachedThisFrame_.clear();
    usedThisFrame_.clear();
    // Raised last, so listeners find the new pad's state, the device list and the active device up
    // to date.
    for (GamepadDevice* d : attached) deviceAttached.raise(*d);
}

} // namespace platform
