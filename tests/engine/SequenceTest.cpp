/*
 * Exercises the timed work a component can own: coroutine sequences, delayed and repeating calls
 * by method name, and the clock and random numbers beside them. Each test starts work on a host
 * component, advances the engine with tick or ticks, and compares counters or a trace with the
 * frame in which the work was due. A default tick is 1/30 s, so waits turn into whole frame
 * counts. Time scale and the active state of the object are changed between ticks to show what
 * freezes and what is cancelled.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ClassInfo.h"

namespace {

// Hosts sequences and delayed calls for the tests; records what ran.
class Timed : public engine::Component {
public:
    // These strings are the names that callMethod, invoke and invokeRepeating are given; "Nope" is
    // not among them, and the tests use it for the failing case.
    static void describe(engine::ClassBuilder<Timed>& c) {
        c.method("Ping", &Timed::Ping).method("Add", &Timed::Add).method("Steps", &Timed::Steps);
    }
    void Ping() { trace.push_back("ping@" + std::to_string(frame())); }
    void Add(int n) { total += n; }
    engine::Sequence Steps() {
        trace.push_back("steps:start");
        co_await engine::nextFrame();
        trace.push_back("steps:end@" + std::to_string(frame()));
    }
    static long frame() { return static_cast<long>(engine::Engine::instance().time().frameCount()); }

    std::vector<std::string> trace;
    int total = 0;
};
HB_COMPONENT(Timed);

class SequenceTest : public hbtest::EngineFixture {
protected:
    // Creates the host on first use and returns the same one for the rest of the test. The pointer
    // does not own the component, which lives with its object in the engine.
    Timed& host() {
        if (!host_) host_ = engine().createObject("Host").addComponent<Timed>();
        return *host_;
    }
    Timed* host_ = nullptr;
};

TEST_F(SequenceTest, ScaledWaitsFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    bool scaledDone = false, unscaledDone = false;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // local that lives as long as the sequence runs. A temporary lambda with captures would leave
    // them dangling after the first wait.
    auto scaled = [&]() -> engine::Sequence {
        co_await engine::waitSeconds(0.5f);
        scaledDone = true;
    };
    auto unscaled = [&]() -> engine::Sequence {
        co_await engine::waitUnscaled(0.5f);
        unscaledDone = true;
    };
    host().startSequence(scaled());
    host().startSequence(unscaled());
    engine().time().setTimeScale(0.0f);
    ticks(30);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    engine().time().setTimeScale(1.0f);
    // The 30 frozen frames added nothing to the scaled wait: it still needs its full 15 frames, so
    // 14 are not enough.
    ticks(14);
    EXPECT_FALSE(scaledDone);
    tick();
    EXPECT_TRUE(scaledDone) << "0.5 s at 1/30 s frames is due in the 15th frame";
}

// startSequence runs the body up to its first wait before it returns, hence "a" without a tick.
// The first tick adds "b" and reaches waitUntil with two steps, so the condition is false. The
// test adds "c" itself, and the next tick finds three and finishes.
TEST_F(SequenceTest, RunsToFirstWaitAtOnceAndResumesAfterFrameHooks) {
    std::vector<std::string> steps;
    auto seq = [&]() -> engine::Sequence {
        steps.push_back("a");
        co_await engine::nextFrame();
        steps.push_back("b");
        co_await engine::waitUntil([&] { return steps.size() >= 3; });
        steps.push_back("d");
    };
    auto handle = host().startSequence(seq());
    EXPECT_EQ(steps, std::vector<std::string>{"a"});
    EXPECT_TRUE(handle.running());
    tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b"}));
    steps.push_back("c");
    tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, WaitsForAnotherSequence) {
    std::vector<std::string> order;
    auto inner = [&]() -> engine::Sequence {
        co_await engine::waitSeconds(0.1f);
        order.push_back("inner");
    };
    auto outer = [&]() -> engine::Sequence {
        co_await host().startSequence(inner());
        order.push_back("outer");
        // This sequence has ended before it can be awaited, and the outer one must go on rather
        // than wait for an ending that has already happened. The lambda may be a temporary because
        // it captures nothing.
        co_await host().startSequence([]() -> engine::Sequence { co_return; }());
        order.push_back("outer after an instant one");
    };
    host().startSequence(outer());
    ticks(4);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer", "outer after an instant one"}));
}

// The first lap runs inside startSequence and the next two in the first two ticks. In lap 3 the
// body is still executing when it stops everything, so it carries on to its co_await and is not
// resumed. The replacement, started after the stop, is not caught by it.
TEST_F(SequenceTest, StoppingAllFromInsideARunningSequenceEndsItAtItsNextWait) {
    int laps = 0;
    bool replacementRan = false;
    auto replacement = [&]() -> engine::Sequence {
        replacementRan = true;
        co_return;
    };
    auto looping = [&]() -> engine::Sequence {
        while (true) {
            ++laps;
            if (laps == 3) {
                host().stopAllSequences();
                host().startSequence(replacement());
            }
            co_await engine::nextFrame();
        }
    };
    host().startSequence(looping());
    ticks(10);
    EXPECT_EQ(laps, 3);
    EXPECT_TRUE(replacementRan);
}

// The count is 1 from the start plus 3 ticks, which makes 4, although the component is off.
// Switching the object off drops the sequence, and switching it on again does not bring it back.
// The last part shows that a handle stops running as soon as the object goes off, without a tick.
TEST_F(SequenceTest, ComponentOffKeepsSequencesObjectOffStopsThem) {
    int count = 0;
    auto counting = [&]() -> engine::Sequence {
        while (true) {
            ++count;
            co_await engine::nextFrame();
        }
    };
    host().startSequence(counting());
    host().setEnabled(false);
    ticks(3);
    EXPECT_EQ(count, 4) << "a switched-off component's sequences go on";
    host().setEnabled(true);
    host().object().setActive(false);
    ticks(3);
    host().object().setActive(true);
    ticks(3);
    EXPECT_EQ(count, 4) << "switching the object off stopped the sequence for good";
    EXPECT_EQ(engine().scheduler().sequenceCount(host()), 0);
    auto h = host().startSequence(counting());
    host().object().setActive(false);
    EXPECT_FALSE(h.running());
    EXPECT_FALSE(host().startSequence(counting()).running()) << "inactive objects start no sequences";
}

// The end is noted at frame 0 because frameCount still reads 0 while the first tick runs. The
// total is 5 + 2 + 0 = 7: the missing argument counts as 0, and the string is refused without
// calling Add.
TEST_F(SequenceTest, SequenceMethodsByNameStartAsSequences) {
    EXPECT_TRUE(host().callMethod("Steps"));
    tick();
    EXPECT_EQ(host().trace, (std::vector<std::string>{"steps:start", "steps:end@0"}));
    EXPECT_FALSE(host().callMethod("Nope"));
    EXPECT_TRUE(log.contains("no method 'Nope' on Timed", engine::LogLevel::Error));
    EXPECT_TRUE(host().callMethod("Add", 5));
    EXPECT_TRUE(host().callMethod("Add", 2.0f)) << "a whole float is taken for an int";
    EXPECT_TRUE(host().callMethod("Add")) << "a missing argument is the default value";
    EXPECT_FALSE(host().callMethod("Add", std::string("x")));
    EXPECT_EQ(host().total, 7);
}

// At 1/30 s a frame, 0.1 s is due in the third frame, numbered 2, and 0.2 s in the sixth, numbered
// 5. Calls of the same name are kept apart, but cancelInvoke removes them together.
TEST_F(SequenceTest, DelayedCallsAllRunAndCancelByName) {
    host().invoke("Ping", 0.1f);
    host().invoke("Ping", 0.1f);
    host().invoke("Ping", 0.2f);
    EXPECT_TRUE(host().isInvoking("Ping"));
    ticks(4);
    EXPECT_EQ(host().trace, (std::vector<std::string>{"ping@2", "ping@2"}))
        << "several pending calls of one name all run";
    host().trace.clear();
    ticks(3);
    EXPECT_EQ(host().trace, std::vector<std::string>{"ping@5"});
    EXPECT_FALSE(host().isInvoking());

    host().trace.clear();
    host().invoke("Ping", 0.1f);
    host().invoke("Ping", 0.1f);
    host().cancelInvoke("Ping");
    ticks(5);
    EXPECT_TRUE(host().trace.empty());
    // The unknown name is logged by invoke itself, as no tick comes before the check.
    host().invoke("Nope", 0.1f);
    EXPECT_TRUE(log.containsFragment("has no such method"));
}

TEST_F(SequenceTest, RepeatingCallsFreezeAtTimeScaleZeroAndStopWithTheObject) {
    host().invokeRepeating("Ping", 0.0f, 0.2f);
    ticks(12); // 0.4 s: calls at 0, 0.2 and 0.4
    std::size_t before = host().trace.size();
    EXPECT_EQ(before, 3u);
    engine().time().setTimeScale(0.0f);
    ticks(30);
    EXPECT_EQ(host().trace.size(), before);
    engine().time().setTimeScale(1.0f);
    // Six frames are 0.2 s, one period, so exactly one more call is due once time runs again.
    ticks(6);
    EXPECT_EQ(host().trace.size(), before + 1);
    host().object().setActive(false);
    host().object().setActive(true);
    ticks(30);
    EXPECT_EQ(host().trace.size(), before + 1) << "switching the object off cancels its calls";
    EXPECT_FALSE(host().isInvoking("Ping"));
}

// Notes the frame time each step sees.
class StepClock : public engine::Component {
public:
    void onFixedStep() override { fixed.push_back(engine::Engine::instance().time().deltaTime()); }
    void onFrame() override { frame.push_back(engine::Engine::instance().time().deltaTime()); }
    std::vector<float> fixed, frame;
};
HB_COMPONENT(StepClock);

// deltaTime reads 1/60 s inside a fixed step and the frame's own length in onFrame. The first tick
// holds 2 steps; 0.025 s is 1.5 steps, so the second tick runs 1 and the third, with the half left
// over, runs 2.
TEST_F(SequenceTest, FixedStepsSeeTheStepLengthFramesTheFrameTime) {
    auto* clock = engine().createObject("Clock").addComponent<StepClock>();
    tick(1.0f / 30.0f);
    tick(0.025f); // one and a half steps: one step now, the half carried over
    tick(0.025f);
    EXPECT_EQ(clock->fixed, (std::vector<float>(2 + 1 + 2, 1.0f / 60.0f)));
    EXPECT_EQ(clock->frame, (std::vector<float>{1.0f / 30.0f, 0.025f, 0.025f}));
}

TEST_F(SequenceTest, TimeAndRandomFollowTheirRules) {
    engine().time().setTimeScale(0.5f);
    tick(0.1f);
    EXPECT_FLOAT_EQ(engine().time().deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine().time().unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(engine().time().frameCount(), 1);

    engine::Random a(7), b(7);
    bool sawLow = false, sawHighMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 4);
        EXPECT_EQ(v, b.range(0, 4)) << "the same seed gives the same numbers";
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4) << "the upper end of a whole-number range is excluded";
        sawLow |= v == 0;
        sawHighMinusOne |= v == 3;
        float f = a.range(-3.0f, 3.0f);
        // The result is dropped; the draw keeps b in step with a, or their whole numbers would
        // part in the next round.
        b.range(-3.0f, 3.0f);
        ASSERT_GE(f, -3.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawLow && sawHighMinusOne);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its lower end";
}

} // namespace
