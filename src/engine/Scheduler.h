#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Component;
class Time;

// Runs the timed sequences and the delayed and repeating calls of every component.
// Owned by the engine; game code reaches it through Component's members.
class Scheduler {
public:
    // Delayed calls are timed on `time`, which must outlive the scheduler.
    explicit Scheduler(const Time& time) : time_(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Starts `sequence` on `host` and runs it up to its first wait.
    SequenceHandle start(Component& host, Sequence sequence);
    // Stops one sequence (a running one stops at its next wait).
    void stop(const SequenceHandle& handle);
    // Stops every sequence of `host`.
    void stopAll(const Component& host);
    // Number of live sequences of `host`.
    int sequenceCount(const Component& host) const;

    // Calls method `name` of `host` after `delay` scaled seconds, then every `rate` seconds
    // if rate > 0. Several pending calls of one name all run.
    void invoke(Component& host, std::string name, float delay, float rate = 0.0f);
    // Runs `action` after `delay` scaled seconds; tied to `host` if given (cancelled with it).
    void invokeAction(Component* host, std::function<void()> action, float delay);
    // Cancels the pending calls of `host` named `name`.
    void cancel(const Component& host, std::string_view name);
    // Cancels every pending call of `host`, named or not.
    void cancelAll(const Component& host);
    // True if `host` has a pending call named `name`, or any named call if `name` is empty.
    bool isInvoking(const Component& host, std::string_view name) const;

    // Number of resume passes so far; a wait set during pass n is first tested in pass n + 1.
    std::int64_t pass() const { return pass_; }
    // Main loop: resumes the sequences whose wait is over.
    void resumeSequences(const Time& time);
    // Main loop: runs the delayed calls that are due.
    void runDueCalls(const Time& time);
    // Main loop: drops finished entries.
    void compact();
    // Stops and cancels everything of `host` (it is going away).
    void forget(const Component& host);

private:
    struct DelayedCall {
        Component* host = nullptr;
        std::string name;
        std::function<void()> action;
        double due = 0.0;
        float rate = 0.0f;
        bool cancelled = false;
    };

    void resume(const std::shared_ptr<SequenceState>& s);
    static void finish(SequenceState& s);

    const Time& time_;
    std::int64_t pass_ = 0;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
    std::vector<DelayedCall> calls_;
};

} // namespace engine
