#pragma once
#include <cstdint>
#include <utility>

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace hivebreak {

// The timed states of a boss or a stranger enemy. One state runs at a time, as a sequence
// that reads top to bottom and ends by setting the next state; setting a state stops the one
// running. The state is what the life's damage rule and the tests read.
//
//   enum class States { Walk, Stunned };
//   StateMachine<States> machine{States::Walk};
//   machine.setState(*this, States::Stunned, StunnedState());
template <typename State>
class StateMachine {
public:
    explicit StateMachine(State initial) : state_(initial) {}

    // The state set last.
    State state() const { return state_; }

    // Stops the running state's sequence on `host`, records `state` and starts `next` (run up
    // to its first wait at once). Called from inside the running sequence, that sequence must
    // return right after: it is stopped at its next wait.
    void setState(engine::Component& host, State state, engine::Sequence next) {
        host.stopSequence(running_);
        state_ = state;
        const std::uint64_t mine = ++generation_;
        engine::SequenceHandle started = host.startSequence(std::move(next));
        // The new state may already have set another before its first wait; keep that one.
        if (mine == generation_) running_ = std::move(started);
    }

    // Records `state` without a sequence of its own (a state a running sequence moves into).
    void enter(State state) { state_ = state; }

    // Stops the running state's sequence; the state stays as it was.
    void stop(engine::Component& host) { host.stopSequence(running_); }

    // True while the current state's sequence runs.
    bool running() const { return running_.running(); }

private:
    State state_;
    engine::SequenceHandle running_;
    std::uint64_t generation_ = 0;
};

} // namespace hivebreak
