#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct SequenceState;

// A timed sequence: a C++20 coroutine hosted by a component. Write a member function that
// returns Sequence and co_awaits the waits below; start it with Component::startSequence.
// It runs at once up to its first wait, then resumes between frames (after the frame hooks).
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr; // owned by the scheduler, which owns this frame
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game logic raises no exceptions; one escaping a sequence is a bug.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { destroy(); handle_ = std::exchange(o.handle_, nullptr); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { destroy(); }

    // Hands the coroutine to the scheduler (internal).
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void destroy() { if (handle_) { handle_.destroy(); handle_ = nullptr; } }
    Handle handle_;
};

// A started sequence, to stop it or wait for it. Empty handles are allowed.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
    // True while the sequence has neither finished nor been stopped.
    bool running() const;
    const std::weak_ptr<SequenceState>& state() const { return state_; }

    // co_await a handle: resumes when that sequence ends (at once if it already has).
    struct Awaiter {
        std::weak_ptr<SequenceState> target;
        bool await_ready() const noexcept;
        void await_suspend(Sequence::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::weak_ptr<SequenceState> state_;
};

enum class WaitKind { None, Frame, ScaledSeconds, UnscaledSeconds, Until, OtherSequence };

// Scheduler bookkeeping of one started sequence.
struct SequenceState {
    Sequence::Handle handle;
    Component* host = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::weak_ptr<SequenceState> awaited;
    std::int64_t waitFrame = -1; // first resume pass in which the wait may end
    bool running = false;
    bool stopped = false;
    bool finished = false;

    SequenceState() = default;
    SequenceState(const SequenceState&) = delete;
    SequenceState& operator=(const SequenceState&) = delete;
    ~SequenceState() { if (handle) handle.destroy(); }
    // True while neither finished nor stopped.
    bool alive() const { return !finished && !stopped; }
};

// Waits for `seconds` of scaled game time (frozen while the time scale is 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for `seconds` of real time, whatever the time scale.
struct WaitUnscaledSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until `condition` holds, testing it once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// co_await waitSeconds(s): scaled seconds.
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
// co_await waitUnscaled(s): real seconds.
inline WaitUnscaledSeconds waitUnscaled(float seconds) { return {seconds}; }
// co_await nextFrame(): one frame.
inline WaitFrame nextFrame() { return {}; }
// co_await waitUntil(f): until f() is true.
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

} // namespace engine
