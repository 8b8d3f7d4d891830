/*
 * Drives coroutines and delayed calls from two lists that the main loop walks. start() runs a
 * sequence to its first wait, the awaiters record that wait in its SequenceState, and
 * resumeSequences() tests it on later passes. Stopped and cancelled entries stay in the lists
 * until compact() erases them, so the index loops stay valid while callbacks add or cancel work.
 * For the same reason compact() must run outside those loops.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Frame times are floats summed into doubles; allow for the rounding of that sum.
constexpr double kTimeSlack = 1e-6;

} // namespace

Scheduler::~Scheduler() {
    for (auto& s : sequences_) {
        s->stopped = true;
        s->running = false;
        finish(*s);
    }
}

SequenceHandle Scheduler::start(Component& host, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->handle = sequence.release();
    // An empty or moved-from sequence yields an empty handle, which reports not running.
    if (!state->handle) return {};
    state->host = &host;
    // Must be set before the first resume, as the awaiters reach the state through the promise.
    state->handle.promise().state = state.get();
    sequences_.push_back(state);
    resume(state);
    return SequenceHandle(state);
}

// Callers pass a shared_ptr of their own rather than an element of sequences_, since the resumed
// code may start sequences and make that list reallocate.
void Scheduler::resume(const std::shared_ptr<SequenceState>& s) {
    // The old wait is cleared before resuming; doing it afterwards would wipe the wait the
    // coroutine has just set.
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) s->finished = true;
    // Also catches a sequence that was stopped while it ran: finish() held back then and destroys
    // the frame here.
    if (!s->alive()) finish(*s);
}

void Scheduler::finish(SequenceState& s) {
    if (s.running) return; // destroyed once it reaches its next wait
    // The handle is emptied before the destroy, so a destructor in the frame that stops this
    // sequence again finds nothing left to destroy.
    if (s.handle) std::exchange(s.handle, nullptr).destroy();
    s.predicate = nullptr;
}

void Scheduler::stop(const SequenceHandle& handle) {
    if (auto s = handle.state().lock()) {
        s->stopped = true;
        finish(*s);
    }
}

void Scheduler::stopAll(const Component& host) {
    // Copy: destroying a frame can run destructors that start or stop other sequences.
    std::vector<std::shared_ptr<SequenceState>> mine;
    for (auto& s : sequences_)
        if (s->host == &host && s->alive()) mine.push_back(s);
    for (auto& s : mine) {
        s->stopped = true;
        finish(*s);
    }
}

int Scheduler::sequenceCount(const Component& host) const {
    int n = 0;
    for (auto& s : sequences_) n += (s->host == &host && s->alive()) ? 1 : 0;
    return n;
}

void Scheduler::resumeSequences(const Time& time) {
    // Counted up before the tests: a wait set during pass 5 stores waitFrame 6 and is first tested
    // in the next pass.
    const std::int64_t frame = ++pass_;
    // Sequences started during this pass lie beyond n and are left for the next one.
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<SequenceState> s = sequences_[i];
        if (!s->alive() || s->running) continue;
        bool ready = false;
        switch (s->wait) {
        case WaitKind::None: ready = false; break;
        case WaitKind::Frame: ready = s->waitFrame <= frame; break;
        // The slack lets a time of 1.9999995 satisfy a wait until 2.0 instead of costing another
        // frame.
        case WaitKind::ScaledSeconds: ready = s->waitFrame <= frame && time.time() + kTimeSlack >= s->until; break;
        case WaitKind::UnscaledSeconds:
            ready = s->waitFrame <= frame && time.unscaledTime() + kTimeSlack >= s->until;
            break;
        case WaitKind::Until: ready = s->waitFrame <= frame && (!s->predicate || s->predicate()); break;
        // No waitFrame test here: a waiter listed after its target can resume in the same pass in
        // which the target ends, one listed before it in the next.
        case WaitKind::OtherSequence: {
            auto other = s->awaited.lock();
            ready = !other || !other->alive();
            break;
        }
        }
        if (ready && s->alive()) resume(s);
    }
}

void Scheduler::invoke(Component& host, std::string name, float delay, float rate) {
    DelayedCall call;
    call.host = &host;
    call.name = std::move(name);
    // A negative delay counts as 0, making the call due in the next runDueCalls() pass.
    call.due = time_.time() + static_cast<double>(std::max(delay, 0.0f));
    call.rate = rate;
    calls_.push_back(std::move(call));
}

void Scheduler::invokeAction(Component* host, std::function<void()> action, float delay) {
    DelayedCall call;
    call.host = host;
    call.action = std::move(action);
    call.due = time_.time() + static_cast<double>(std::max(delay, 0.0f));
    calls_.push_back(std::move(call));
}

// Calls made with invokeAction() have no name and are passed over here; cancelAll() covers them.
void Scheduler::cancel(const Component& host, std::string_view name) {
    for (auto& c : calls_)
        if (c.host == &host && !c.action && c.name == name) c.cancelled = true;
}

void Scheduler::cancelAll(const Component& host) {
    for (auto& c : calls_)
        if (c.host == &host) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& host, std::string_view name) const {
    for (auto& c : calls_)
        if (c.host == &host && !c.cancelled && !c.action && (name.empty() || c.name == name)) return true;
    return false;
}

void Scheduler::runDueCalls(const Time& time) {
    // Calls added by the callbacks below wait for the next pass, even with no delay.
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Index, not reference: a call may schedule more calls and grow the list.
        if (calls_[i].cancelled || time.time() + kTimeSlack < calls_[i].due) continue;
        Component* host = calls_[i].host;
        if (calls_[i].rate > 0.0f) {
            // Counting from the due time keeps the rhythm: due 1.0 at rate 0.5, run at 1.02, is
            // next due at 1.5. If that still lies behind, as with rate 0.1 at time 1.5, the next
            // call moves to 1.6.
            calls_[i].due += calls_[i].rate;
            // Slower than the frame rate: at most one call per frame, never a burst.
            if (calls_[i].due + kTimeSlack < time.time()) calls_[i].due = time.time() + calls_[i].rate;
        } else {
            // Marked before the call runs, so isInvoking() no longer counts it from inside.
            calls_[i].cancelled = true;
        }
        if (calls_[i].action) {
            // A copy, because growth of calls_ would move the function while it is running.
            auto action = calls_[i].action;
            action();
        } else if (host) {
            std::string name = calls_[i].name;
            host->callMethod(name);
        }
    }
}

void Scheduler::compact() {
    // A stopped sequence that is still running keeps its entry until its frame has been destroyed.
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) { return !s->alive() && !s->running; });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::forget(const Component& host) {
    stopAll(host);
    cancelAll(host);
    for (auto& s : sequences_)
        if (s->host == &host && !s->running) s->host = nullptr;
    // Cancelled entries remain until compact(), so the pointer to the departing host is cleared
    // now.
    for (auto& c : calls_)
        if (c.host == &host) c.host = nullptr;
}

} // namespace engine
