#pragma once
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/System.h"
#include "engine/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine::input {

// Keyboard, mouse and touch input of the running engine. Window events and scripted input
// are queued as they come and applied together at the start of the next frame, so every
// component sees the same state for a whole frame. Screen positions are reference-view pixels
// (640 x 360), origin at the bottom left, y up.
class Input : public System {
public:
    // The input of the running engine, made on first use; precondition: an engine exists.
    static Input& instance();

    const Keyboard& keyboard() const { return keyboard_; }
    const Mouse& mouse() const { return mouse_; }
    // Fingers on the screen this frame, oldest first (includes the mouse while its left
    // button is down, when mouseActsAsTouch is on).
    const std::vector<Touch>& touches() const { return touches_; }
    // The touch with this id, or nullptr.
    const Touch* touch(std::int64_t id) const;
    // True in a frame in which a mouse button went down or a finger touched the screen.
    bool pointerPressed() const;
    // On desktop the mouse's left button also acts as a touch (on by default).
    void setMouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }
    // True once a touch (not the mouse) has been seen.
    bool touchScreenUsed() const { return touchScreenUsed_; }

    // Maps a window position in pixels (origin top left) to the reference view.
    using WindowMapping = std::function<Vec2(Vec2 windowPixels)>;
    // Maps a position normalised to the window (0..1, origin top left) to the reference view.
    using NormalizedMapping = std::function<Vec2(Vec2 normalized)>;
    // Set by the renderer when the window's size or letterbox changes.
    void setMappings(WindowMapping window, NormalizedMapping normalized);

    // Takes one SDL event (keys, mouse, fingers, focus); others are ignored.
    void handleEvent(const SDL_Event& event);

    // Scripted input for tests and the player bot; applied at the next frame start.
    void pressKey(Key k);
    void releaseKey(Key k);
    // Down and up within the same frame.
    void tapKey(Key k);
    void moveMouse(Vec2 screen);
    void pressMouse(MouseButton b);
    void releaseMouse(MouseButton b);
    void scrollMouse(float steps);
    void touchDown(std::int64_t id, Vec2 screen);
    void touchMove(std::int64_t id, Vec2 screen);
    void touchUp(std::int64_t id);
    // Every key, button and finger up, as when the window loses focus.
    void releaseEverything();
    // The window lost its focus or was minimised: everything up, and focusLost() for a frame.
    void loseFocus();
    // At once: the key's press is spent and it reads as up until released (Keyboard::swallow).
    void swallowKey(Key k) { keyboard_.swallow(k); }
    // True in the frame after the window lost its focus or was minimised.
    bool focusLost() const { return focusLost_; }
    // True in a frame in which a key of the keyboard itself went down (a window event, not
    // scripted input such as the player bot's).
    bool deviceKeyPressed() const { return deviceKeyPressed_; }

    void beginFrame() override;

private:
    struct KeyChange { Key key; bool down; };
    struct MouseMove { Vec2 position; };
    struct MouseButtonChange { MouseButton button; bool down; };
    struct Wheel { float steps; };
    struct FingerDown { std::int64_t id; Vec2 position; };
    struct FingerMove { std::int64_t id; Vec2 position; };
    struct FingerUp { std::int64_t id; };
    struct ReleaseAll {};
    struct FocusLost {};
    using Action = std::variant<KeyChange, MouseMove, MouseButtonChange, Wheel, FingerDown, FingerMove, FingerUp, ReleaseAll, FocusLost>;

    void apply(const Action& a, std::vector<Action>& deferred);
    Touch* findTouch(std::int64_t id);

    Keyboard keyboard_;
    Mouse mouse_;
    std::vector<Touch> touches_;
    std::vector<Action> queue_;
    WindowMapping windowMapping_;
    NormalizedMapping normalizedMapping_;
    bool mouseActsAsTouch_ = true;
    bool touchScreenUsed_ = false;
    bool focusLost_ = false;
    bool deviceKeyQueued_ = false;  // a keyboard key went down since the frame started
    bool deviceKeyPressed_ = false; // ... and that press is this frame's
};

} // namespace engine::input
