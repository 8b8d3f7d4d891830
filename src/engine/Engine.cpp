/*
 * Ties time, scenes, systems, the component runner and the scheduler together and drives them
 * through one frame in `tick`. New objects are placed first and attached afterwards, which is when
 * their creation hooks run. Removals and scene changes wait for the end of the frame, after the
 * frame's step hooks and before drawing. Lookups go through the active scene first and then the
 * persistent one, whose objects outlive scene changes.
 */
#include "engine/Engine.h"

#include <atomic>
#include <chrono>
#include <cassert>

#include "engine/Cloner.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/Template.h"

namespace engine {
namespace {

Engine* g_instance = nullptr;

// Float frame times summed in doubles: a step that is due up to this much early still runs.
constexpr double kStepSlack = 1e-7;

} // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      scheduler_(time_),
      runner_(scheduler_),
      resources_(config_.assetRoot),
      scenes_(*this),
      persistent_("DontDestroyOnLoad", -1),
      active_(std::make_unique<Scene>("Untitled", -1)) {
    assert(!g_instance && "one engine at a time");
    g_instance = this;
    time_.setFixedDeltaTime(config_.fixedStep);
    resources_.registerLoader<Template>(&ObjectLoader::loadTemplate);
}

Engine::~Engine() {
    // Tear the scenes down while the engine is still reachable from hooks.
    auto roots = active_->roots();
    // Walks a copy of the root list, since each teardown releases its root from the scene.
    for (auto& r : roots) runner_.tearDownTree(*r);
    auto kept = persistent_.roots();
    for (auto& r : kept) runner_.tearDownTree(*r);
    // The lookup pointers go before the systems they point to, so `system<T>()` yields null while
    // systems are being destroyed. The instance pointer is cleared last, which keeps the engine
    // reachable from their destructors.
    slots_.clear();
    systems_.clear();
    g_instance = nullptr;
}

Engine& Engine::instance() {
    assert(g_instance && "no engine");
    return *g_instance;
}

bool Engine::exists() { return g_instance != nullptr; }

std::size_t SystemSlot::next() {
    // Atomic: a worker thread may be the first to ask for some type's slot.
    static std::atomic<std::size_t> count{0};
    // Returns the count before the increment, so the first caller gets slot 0.
    return count++;
}

void Engine::addSystemAt(std::unique_ptr<System> system, std::size_t slot) {
    assert(system && "add a system, not nothing");
    // Slot numbers can arrive out of order: slot 5 with two entries present grows the table to
    // six, with nulls between.
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    // The first system of a type keeps the slot; a later one still joins `systems_` and runs.
    if (!slots_[slot]) slots_[slot] = system.get();
    systems_.push_back(std::move(system));
}

// The size is read again on each round, so a system added during the pass is also called in it.
void Engine::forEachSystem(const std::function<void(System&)>& fn) {
    // By index: a system made on first use (text, pools) may join while others run.
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

void Engine::tick(float dt) {
    time_.beginFrame(dt);
    forEachSystem([](System& s) { s.beginFrame(); });
    runner_.runStarts();

    // Unused time carries over to later frames. With a step of 1/60 s, a 0.04 s frame runs two
    // steps and leaves about 0.0067 s.
    fixedAccumulator_ += time_.frameDeltaTime();
    const double step = time_.fixedDeltaTime();
    int steps = 0;
    while (fixedAccumulator_ + kStepSlack >= step && steps < config_.maxFixedStepsPerFrame) {
        time_.setInFixedStep(true);
        runner_.fixedStep();
        forEachSystem([&](System& s) { s.fixedStep(static_cast<float>(step)); });
        time_.setInFixedStep(false);
        fixedAccumulator_ -= step;
        // Counts towards the cap. With the default settings a 0.2 s frame holds twelve steps: four
        // run, one step's worth is kept by the trim below, and the other seven are dropped.
        ++steps;
    }
    // Past the cap the game slows down rather than spiralling.
    if (fixedAccumulator_ > step) fixedAccumulator_ = step;
    // A step run early on the slack can leave the remainder slightly below zero, by at most 1e-7.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

    // Components created in the fixed steps get their first-frame hook here, so their first frame
    // hook cannot come before it.
    runner_.runStarts();
    runner_.frame();
    scheduler_.resumeSequences(time_);
    scheduler_.runDueCalls(time_);
    runner_.lateFrame();
    forEachSystem([](System& s) { s.lateFrame(); });
    runner_.processRemovals();
    scheduler_.compact();
    // Comes after removals and before drawing, so a new scene is drawn in this same frame, while
    // its first-frame hooks wait for the next tick.
    scenes_.update();
    if (!inUnseen_) forEachSystem([](System& s) { s.draw(); });
    time_.endFrame();
}

int Engine::runUnseen(float dt, double budgetSeconds, int maxFrames) {
    using Clock = std::chrono::steady_clock;
    // The deadline is checked only between frames, so the last frame may overrun it; a budget of
    // zero runs none.
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    int run = 0;
    // Whole frames of the run's own length only: a scaled frame would not play the same.
    while (unseenAsked_ && !quitRequested_ && run < maxFrames && Clock::now() < until) {
        inUnseen_ = true;
        tick(dt);
        inUnseen_ = false;
        ++run;
    }
    return run;
}

SceneObject& Engine::attachCopy(std::shared_ptr<SceneObject> copy, SceneObject* parent) {
    // Taken before the pointer is moved away; the object itself stays where it is, owned by its
    // parent or the scene.
    SceneObject& ref = *copy;
    if (parent) {
        parent->adoptChild(std::move(copy));
    } else {
        active_->addRoot(std::move(copy));
        runner_.attachTree(ref);
    }
    return ref;
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    return attachCopy(SceneObject::create(std::move(name)), parent);
}

SceneObject& Engine::instantiate(const Template& original, Vec3 position, Quaternion rotation, SceneObject* parent) {
    return instantiate(original.root(), position, rotation, parent);
}

SceneObject& Engine::instantiate(const Template& original, SceneObject* parent) {
    // The root's local placement is passed on as a world placement. With the template at (1,0,0)
    // under an unrotated, unscaled parent at (5,0,0), the copy gets local position (-4,0,0) and
    // stands at (1,0,0) in the world.
    const Transform& t = original.root().transform();
    return instantiate(original.root(), t.localPosition(), t.localRotation(), parent);
}

SceneObject& Engine::instantiate(const SceneObject& original, Vec3 position, Quaternion rotation, SceneObject* parent,
                                 bool active) {
    auto copy = Cloner::cloneTree(original);
    copy->setName(original.name() + "(Clone)");
    // Has to happen before attaching: `bringUp` turns away components of inactive objects, so no
    // creation hook runs yet.
    if (!active) copy->setActive(false);
    // Place before attaching, so creation hooks see where the copy is.
    if (parent) {
        copy->transform().setLocalPosition(parent->transform().inverseTransformPoint(position));
        // Undoing the parent's rotation first turns the world rotation into a local one: if both
        // are the same quarter turn, the local rotation is the identity.
        copy->transform().setLocalRotation(parent->transform().rotation().inverse() * rotation);
    } else {
        copy->transform().setLocalPosition(position);
        copy->transform().setLocalRotation(rotation);
    }
    return attachCopy(std::move(copy), parent);
}

void Engine::removeLater(SceneObject& object, float delay) {
    if (delay <= 0.0f) {
        object.remove();
        return;
    }
    // The pending call must not keep the object alive; if it is gone by then, the call does
    // nothing.
    std::weak_ptr<SceneObject> weak = object.weak_from_this();
    scheduler_.invokeAction(nullptr, [weak] {
        if (auto o = weak.lock()) o->remove();
    }, delay);
}

void Engine::markPersistent(SceneObject& object) {
    if (object.parent()) {
        Log::warning("only root objects can survive scene changes: '" + object.name() + "'");
        return;
    }
    if (object.scene() == &persistent_) return;
    if (!object.scene()) {
        Log::warning("'" + object.name() + "' is not in a scene and cannot be kept");
        return;
    }
    // The returned pointer owns the object between the two scenes. No runner call is made here, so
    // the move by itself runs no lifecycle hooks.
    auto keep = object.scene()->releaseRoot(object);
    if (keep) persistent_.addRoot(std::move(keep));
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> scene, std::shared_ptr<SceneObject> holder) {
    auto roots = active_->roots();
    // The old trees go while their scene is still the active one, so removal hooks that search the
    // engine look there and not in the new scene.
    for (auto& r : roots) runner_.tearDownTree(*r);
    active_ = std::move(scene);
    forEachSystem([](System& s) { s.sceneChanged(); });
    // Without a holder the new scene is installed as it is, with nothing to attach.
    if (!holder) return;
    std::vector<SceneObject*> added;
    // Takes child 0 each time because releasing it shortens the list.
    while (holder->childCount() > 0) {
        auto child = holder->releaseChild(*holder->child(0));
        added.push_back(child.get());
        active_->addRoot(std::move(child));
    }
    // Attached only once all roots are in the scene, so a creation hook of the first root can
    // already find the last.
    for (SceneObject* o : added) runner_.attachTree(*o);
}

SceneObject* Engine::find(std::string_view nameOrPath) {
    if (SceneObject* o = active_->find(nameOrPath)) return o;
    return persistent_.find(nameOrPath);
}

void Engine::forEachObject(const std::function<bool(SceneObject&)>& fn, bool includeInactive) {
    // False means `fn` asked to stop, so the persistent scene is left out as well.
    if (!active_->forEach(fn, includeInactive)) return;
    persistent_.forEach(fn, includeInactive);
}

SceneObject* Engine::findWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        // Returning true continues the walk and false ends it at the first match. Inactive objects
        // are left out by the default argument of `forEachObject`.
        if (!o.compareTag(tag)) return true;
        found = &o;
        return false;
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.compareTag(tag)) out.push_back(&o);
        return true;
    });
    return out;
}

} // namespace engine
