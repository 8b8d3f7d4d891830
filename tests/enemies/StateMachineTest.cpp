/*
 * Steps a component whose coroutine states hand over to one another through a StateMachine, and
 * reads the order of events from the strings they append to trace. A state finishes by passing its
 * successor's sequence to setState and then returning, so setState is called from inside the very
 * state it replaces. The tests start a state from outside, advance frames with tick or ticks, then
 * check trace, state() and running().
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "enemies/StateMachine.h"

namespace {

enum class Phase { Idle, Charge, Daze };

// A tiny enemy with three timed states; records which ran.
class Stepper : public engine::Component {
public:
    hivebreak::StateMachine<Phase> machine{Phase::Idle};
    std::vector<std::string> trace;
    bool chargeSkipsToDaze = false;

    engine::Sequence IdleState() {
        for (int i = 0;; ++i) {
            trace.push_back("idle" + std::to_string(i));
            if (i == 2) {
                // setState runs the new sequence up to its first wait, so "charge" is recorded
                // before this coroutine returns.
                machine.setState(*this, Phase::Charge, ChargeState());
                co_return;
            }
            co_await engine::nextFrame();
        }
    }
    engine::Sequence ChargeState() {
        trace.push_back("charge");
        if (chargeSkipsToDaze) {
            machine.setState(*this, Phase::Daze, DazeState());
            co_return;
        }
        for (;;) {
            co_await engine::nextFrame();
            trace.push_back("charging");
        }
    }
    engine::Sequence DazeState() {
        for (;;) {
            trace.push_back("daze");
            co_await engine::nextFrame();
        }
    }
};

class StateMachineTest : public hbtest::EngineFixture {
protected:
    Stepper& host() {
        if (!host_) host_ = engine().createObject("Stepper").addComponent<Stepper>();
        return *host_;
    }
    Stepper* host_ = nullptr;
};

TEST_F(StateMachineTest, EachStateEndsByStartingTheNextAndOnlyOneRuns) {
    Stepper& s = host();
    s.machine.setState(s, Phase::Idle, s.IdleState());
    EXPECT_EQ(s.machine.state(), Phase::Idle);
    // setState already recorded idle0; the two ticks add idle1 and idle2, and the second also
    // enters the charge.
    ticks(2);
    EXPECT_EQ(s.machine.state(), Phase::Charge);
    EXPECT_TRUE(s.machine.running());
    tick();
    EXPECT_EQ(s.trace, (std::vector<std::string>{"idle0", "idle1", "idle2", "charge", "charging"}));

    // Set from outside (a collision): the charge stops, the daze runs alone.
    s.trace.clear();
    s.machine.setState(s, Phase::Daze, s.DazeState());
    ticks(2);
    EXPECT_EQ(s.trace, (std::vector<std::string>{"daze", "daze", "daze"}));
}

TEST_F(StateMachineTest, AStateThatMovesOnBeforeItsFirstWaitLeavesTheLaterOneRunning) {
    Stepper& s = host();
    s.chargeSkipsToDaze = true;
    // The daze is set while this outer call is still starting the charge, so the outer call must
    // not store its own handle last.
    s.machine.setState(s, Phase::Charge, s.ChargeState());
    EXPECT_EQ(s.machine.state(), Phase::Daze);
    EXPECT_TRUE(s.machine.running()) << "the handle kept is the daze's, not the finished charge's";
    s.machine.stop(s);
    s.trace.clear();
    ticks(3);
    EXPECT_TRUE(s.trace.empty());
    EXPECT_FALSE(s.machine.running());
    EXPECT_EQ(s.machine.state(), Phase::Daze);
}

} // namespace
