/*
 * Plays the demo as one timed sequence: it takes bugs from a pool at intervals, lets them pace,
 * adds up their turns, hands them back and asks the engine to quit.
 */
#include "app/DemoDirector.h"

#include "app/DemoBug.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/TemplatePool.h"

namespace app {

HB_COMPONENT(DemoDirector);

void DemoDirector::describe(engine::ClassBuilder<DemoDirector>& c) {
    c.field("bug", &DemoDirector::bug)
        .field("bugCount", &DemoDirector::bugCount)
        .field("releaseInterval", &DemoDirector::releaseInterval)
        .field("showTime", &DemoDirector::showTime);
    c.method("Run", &DemoDirector::Run);
}

void DemoDirector::onStart() {
    // The pool is created before the sequence that takes from it is started.
    platform::TemplatePool::instance().createPool(bug, bugCount);
    startSequence(Run());
}

engine::Sequence DemoDirector::Run() {
    engine::Engine& e = engine::Engine::instance();
    engine::Log::message("Hivebreak engine demo: the portal opens");
    std::vector<engine::SceneObject*> bugs;
    for (int i = 0; i < bugCount; ++i) {
        float x = e.random().range(-60.0f, 60.0f);
        // A take that yields nothing is skipped but still waits its interval, so the report counts
        // the bugs obtained, which may be fewer than bugCount.
        if (auto* b = platform::TemplatePool::instance().take(bug, {x, 0.0f, 0.0f})) bugs.push_back(b);
        co_await engine::waitSeconds(releaseInterval);
    }
    co_await engine::waitSeconds(showTime);
    int turns = 0;
    for (auto* b : bugs) {
        // The count is read before the bug goes back to the pool, because enabling a bug again
        // sets it to zero.
        if (auto* d = b->getComponent<DemoBug>()) turns += d->turns;
        platform::TemplatePool::instance().recycle(*b);
    }
    engine::Log::message("Hivebreak engine demo: " + std::to_string(bugs.size()) + " bugs paced and turned " +
                         std::to_string(turns) + " times; the portal closes");
    e.requestQuit(0);
}

} // namespace app
