/*
 * Implements the waits a sequence can co_await: each await_suspend() writes the kind of wait and
 * its condition into the SequenceState, which the scheduler tests to decide when to resume.
 */
#include "engine/Sequence.h"

#include "engine/Engine.h"

namespace engine {
namespace {

SequenceState& stateOf(Sequence::Handle h) { return *h.promise().state; }

void setWait(Sequence::Handle h, WaitKind kind) {
    SequenceState& s = stateOf(h);
    s.wait = kind;
    // Even a wait of 0 seconds therefore lasts until the next resume pass.
    s.waitFrame = Engine::instance().scheduler().pass() + 1;
}

} // namespace

bool SequenceHandle::running() const {
    auto s = state_.lock();
    return s && s->alive();
}

bool SequenceHandle::Awaiter::await_ready() const noexcept {
    auto s = target.lock();
    // An expired target counts as ended, so awaiting an empty handle continues without suspending.
    return !s || !s->alive();
}

void SequenceHandle::Awaiter::await_suspend(Sequence::Handle h) {
    setWait(h, WaitKind::OtherSequence);
    stateOf(h).awaited = target;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    setWait(h, WaitKind::ScaledSeconds);
    // The deadline counts from the moment of suspension: 2 seconds awaited at time 3 ends at 5.
    stateOf(h).until = Engine::instance().time().time() + static_cast<double>(seconds);
}

void WaitUnscaledSeconds::await_suspend(Sequence::Handle h) const {
    setWait(h, WaitKind::UnscaledSeconds);
    stateOf(h).until = Engine::instance().time().unscaledTime() + static_cast<double>(seconds);
}

void WaitFrame::await_suspend(Sequence::Handle h) const { setWait(h, WaitKind::Frame); }

void WaitUntil::await_suspend(Sequence::Handle h) {
    setWait(h, WaitKind::Until);
    stateOf(h).predicate = std::move(condition);
}

} // namespace engine
