/*
 * Collects input as queued actions and turns them into per-frame state. SDL events and simulated
 * calls such as pressKey() go into the same queue; keyboard, mouse and touches stay as they are
 * until beginFrame(), which ages the previous state and then applies the queue in order. A touch
 * goes from Began through Moved or Stationary to Ended or Canceled, and leaves the list at the
 * next beginFrame(). A finger's end that would hide its beginning is put back for the next frame.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>

#include "engine/Engine.h"

namespace engine::input {
namespace {

// Size of the space that points are placed in while no mapping is set.
constexpr float kReferenceWidth = 640.0f;
constexpr float kReferenceHeight = 360.0f;

// SDL gives finger ids per device; keep them apart from the mouse's id.
std::int64_t fingerId(SDL_TouchID device, SDL_FingerID finger) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(device) << 20) ^ static_cast<std::uint64_t>(finger)) &
           0x7fffffffffffffffLL;
}

} // namespace

Input& Input::instance() {
    return Engine::instance().systemOrAdd<Input>([] { return std::make_unique<Input>(); });
}

bool Input::pointerPressed() const {
    if (mouse_.pressed(MouseButton::Left) || mouse_.pressed(MouseButton::Right) || mouse_.pressed(MouseButton::Middle))
        return true;
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

const Touch* Input::touch(std::int64_t id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

Touch* Input::findTouch(std::int64_t id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::setMappings(WindowMapping window, NormalizedMapping normalized) {
    windowMapping_ = std::move(window);
    normalizedMapping_ = std::move(normalized);
}

// Queues what the event means; beginFrame() applies it. Without mappings, y is turned to grow
// upwards: window (100, 60) becomes (100, 300), and a finger at (0.5, 0.25) becomes (320, 270).
void Input::handleEvent(const SDL_Event& e) {
    auto fromWindow = [this](float x, float y) {
        return windowMapping_ ? windowMapping_({x, y}) : Vec2{x, kReferenceHeight - y};
    };
    auto fromNormalized = [this](float x, float y) {
        return normalizedMapping_ ? normalizedMapping_({x, y})
                                  : Vec2{x * kReferenceWidth, (1.0f - y) * kReferenceHeight};
    };
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Skips the repeats SDL sends while a key is held; they are not new presses.
        if (e.key.repeat == 0) {
            queue_.push_back(KeyChange{static_cast<Key>(e.key.keysym.scancode), e.type == SDL_KEYDOWN});
            // Marks key presses that came as SDL events; pressKey() does not set this.
            if (e.type == SDL_KEYDOWN) deviceKeyQueued_ = true;
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events; taking those would count a finger twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            queue_.push_back(MouseMove{fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break; // the finger events carry it
        MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                        : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                               : MouseButton::Left;
        // The move goes first, because a press that acts as a touch begins at the mouse's current
        // position.
        queue_.push_back(MouseMove{fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        queue_.push_back(MouseButtonChange{b, e.type == SDL_MOUSEBUTTONDOWN});
        break;
    }
    case SDL_MOUSEWHEEL:
        queue_.push_back(Wheel{e.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        queue_.push_back(FingerDown{fingerId(e.tfinger.touchId, e.tfinger.fingerId), fromNormalized(e.tfinger.x, e.tfinger.y)});
        break;
    case SDL_FINGERMOTION:
        queue_.push_back(FingerMove{fingerId(e.tfinger.touchId, e.tfinger.fingerId), fromNormalized(e.tfinger.x, e.tfinger.y)});
        break;
    case SDL_FINGERUP:
        queue_.push_back(FingerUp{fingerId(e.tfinger.touchId, e.tfinger.fingerId)});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) loseFocus();
        break;
    default: break;
    }
}

void Input::pressKey(Key k) { queue_.push_back(KeyChange{k, true}); }
void Input::releaseKey(Key k) { queue_.push_back(KeyChange{k, false}); }
void Input::tapKey(Key k) {
    pressKey(k);
    releaseKey(k);
}
void Input::moveMouse(Vec2 p) { queue_.push_back(MouseMove{p}); }
void Input::pressMouse(MouseButton b) { queue_.push_back(MouseButtonChange{b, true}); }
void Input::releaseMouse(MouseButton b) { queue_.push_back(MouseButtonChange{b, false}); }
void Input::scrollMouse(float steps) { queue_.push_back(Wheel{steps}); }
void Input::touchDown(std::int64_t id, Vec2 p) { queue_.push_back(FingerDown{id, p}); }
void Input::touchMove(std::int64_t id, Vec2 p) { queue_.push_back(FingerMove{id, p}); }
void Input::touchUp(std::int64_t id) { queue_.push_back(FingerUp{id}); }
void Input::releaseEverything() { queue_.push_back(ReleaseAll{}); }

// Both take effect in the next beginFrame(), so what is held is let go in the same frame that
// reports the lost focus.
void Input::loseFocus() {
    queue_.push_back(ReleaseAll{});
    queue_.push_back(FocusLost{});
}

// Carries out one queued action. `deferred` collects finger ends that must wait for the next
// frame.
void Input::apply(const Action& a, std::vector<Action>& deferred) {
    auto begin = [&](std::int64_t id, Vec2 p) {
        if (Touch* t = findTouch(id)) {
            // A finger that went down again before its end was seen: treat as a move.
            t->delta = p - t->position;
            t->position = p;
            t->phase = TouchPhase::Moved;
            return;
        }
        touches_.push_back(Touch{id, p, {}, TouchPhase::Began});
    };
    auto move = [&](std::int64_t id, Vec2 p) {
        Touch* t = findTouch(id);
        // A late move does not bring an ended touch back.
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
        // Adds up over the frame: moves of 3 and 4 give a delta of 7.
        t->delta = t->delta + (p - t->position);
        t->position = p;
        // Began has to last the frame, or a finger that moves at once would never be seen to
        // begin.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    };
    auto end = [&](std::int64_t id, bool cancel) {
        Touch* t = findTouch(id);
        if (!t) return;
        // A tap that began this frame keeps its Began phase; its end shows next frame.
        if (t->phase == TouchPhase::Began) {
            // Down and up in frame 1 thus read as Began in frame 1 and Ended in frame 2; the touch
            // is gone in frame 3.
            deferred.push_back(FingerUp{id});
            return;
        }
        t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    };

    if (auto* k = std::get_if<KeyChange>(&a)) {
        keyboard_.setDown(k->key, k->down);
    } else if (auto* m = std::get_if<MouseMove>(&a)) {
        mouse_.moveTo(m->position);
        if (mouseActsAsTouch_ && mouse_.held(MouseButton::Left)) move(kMouseTouchId, m->position);
    } else if (auto* b = std::get_if<MouseButtonChange>(&a)) {
        bool wasHeld = mouse_.held(b->button);
        mouse_.setDown(b->button, b->down);
        // A press while already held, or a release while already up, leaves the touch alone.
        if (mouseActsAsTouch_ && b->button == MouseButton::Left && wasHeld != b->down) {
            if (b->down) begin(kMouseTouchId, mouse_.position());
            else end(kMouseTouchId, false);
        }
    } else if (auto* w = std::get_if<Wheel>(&a)) {
        mouse_.addWheel(w->steps);
    } else if (auto* d = std::get_if<FingerDown>(&a)) {
        touchScreenUsed_ = true;
        begin(d->id, d->position);
    } else if (auto* mv = std::get_if<FingerMove>(&a)) {
        move(mv->id, mv->position);
    } else if (auto* u = std::get_if<FingerUp>(&a)) {
        end(u->id, false);
    } else if (std::holds_alternative<FocusLost>(a)) {
        focusLost_ = true;
    } else if (std::holds_alternative<ReleaseAll>(a)) {
        keyboard_.releaseAll();
        // Goes past the mouse-as-touch handling above; the loop below deals with the mouse's touch
        // together with the fingers.
        for (auto btn : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) mouse_.setDown(btn, false);
        for (Touch& t : touches_) {
            if (t.phase == TouchPhase::Began) deferred.push_back(FingerUp{t.id});
            else t.phase = TouchPhase::Canceled;
        }
    }
}

// Order matters: the last frame's changes and deltas are cleared before the queue is applied, or
// the clearing would wipe out the new ones.
void Input::beginFrame() {
    focusLost_ = false;
    deviceKeyPressed_ = deviceKeyQueued_;
    deviceKeyQueued_ = false;
    keyboard_.beginFrame();
    mouse_.beginFrame();
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.delta = {};
        t.phase = TouchPhase::Stationary;
    }
    std::vector<Action> actions = std::move(queue_);
    queue_.clear();
    std::vector<Action> deferred;
    for (const Action& a : actions) apply(a, deferred);
    // The deferred ends head the next queue, so they are applied before events that arrive later.
    queue_ = std::move(deferred);
}

} // namespace engine::input
