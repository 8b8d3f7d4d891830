#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRunner.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/System.h"
#include "engine/Time.h"
#include "engine/Vec3.h"

namespace engine {

class Template;

// Settings of an engine instance.
struct EngineConfig {
    // The assets folder that asset paths are relative to.
    std::filesystem::path assetRoot = "assets";
    // Seed of the game's random source.
    std::uint64_t seed = 0x48697665ull;
    // Length of one fixed physics step, seconds.
    float fixedStep = 1.0f / 60.0f;
    // Most fixed steps in one frame; a longer frame slows the game instead.
    int maxFixedStepsPerFrame = 4;
};

// The engine: time, random numbers, scenes, resources, component lifecycle, sequences and
// delayed calls. One instance at a time, reached through Engine::instance() while it lives.
//
// The order of one frame, tick(dt):
//   1. time advances (scaled frame time = dt x time scale); systems' beginFrame (input);
//   2. first-frame hooks of components due one;
//   3. fixed steps while the accumulated scaled time holds one (none while the time scale is
//      0): components' fixed-step hooks, then systems' fixedStep (physics, contacts);
//   4. first-frame hooks of components created during the fixed steps;
//   5. frame hooks (they run while the time scale is 0, with a frame time of 0);
//   6. sequences whose wait is over resume; then delayed and repeating calls that are due;
//   7. late-frame hooks; systems' lateFrame;
//   8. removals asked for during the frame (disabled, then removal hooks); compaction;
//   9. scene changes (the new scene's creation and enabled hooks run here);
//  10. systems' draw (not in an unseen frame); the frame count advances.
// Hooks of inactive objects never run. A component switched off keeps its sequences; an
// object switched off stops the sequences and delayed calls of every component in its tree.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The live engine; precondition: exists().
    static Engine& instance();
    // True while an engine lives.
    static bool exists();

    Time& time() { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    ComponentRunner& runner() { return runner_; }
    Resources& resources() { return resources_; }
    SceneManager& scenes() { return scenes_; }
    // The active scene (an empty "Untitled" scene before the first load).
    Scene& activeScene() { return *active_; }
    // The scene of objects that survive scene changes.
    Scene& persistentScene() { return persistent_; }

    // Runs one frame of `dt` real seconds (see the order above).
    void tick(float dt);
    // Asks the main loop to stop after this frame with exit status `code`.
    void requestQuit(int code = 0) { quitRequested_ = true; exitCode_ = code; }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    // A system that must get ahead of what is shown (a replay rewinding to a point) asks for
    // unseen frames; while asked for, the main loop calls runUnseen() before each present and
    // the audio is muted. Off by default.
    void askUnseenFrames(bool on) { unseenAsked_ = on; }
    bool unseenFramesAsked() const { return unseenAsked_; }
    // Runs whole frames of `dt` real seconds, each as tick() but without step 10's draws, while
    // unseen frames are asked for and no quit is, until `budgetSeconds` of real time have gone
    // or `maxFrames` ran. Returns the frames run (0 when none are asked for).
    int runUnseen(float dt, double budgetSeconds, int maxFrames);
    // True during a frame run by runUnseen().
    bool inUnseenFrame() const { return inUnseen_; }
    // Adds a system, found later by system<T>() under the type T it is added as; systems run
    // in the order added. A second system of one type runs but is not found by type.
    template <std::derived_from<System> T> T& addSystem(std::unique_ptr<T> system);
    // The system added as type T (exactly that type, not a base), or nullptr. No search: one
    // index into the engine's slots.
    template <typename T> T* system() const;
    // The system added as type T; if there is none yet, the one `make()` returns
    // (a std::unique_ptr<T>, not null), added first.
    template <typename T, typename Make> T& systemOrAdd(Make&& make);

    // A new empty object in the active scene, under `parent` if given.
    SceneObject& createObject(std::string name = "Object", SceneObject* parent = nullptr);
    // A copy of a template in the active scene (or under `parent`) at a world position and
    // rotation; the copy is named after the template with the suffix "(Clone)".
    SceneObject& instantiate(const Template& original, Vec3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);
    // A copy of a template at its own position and rotation.
    SceneObject& instantiate(const Template& original, SceneObject* parent = nullptr);
    // A copy of any object tree, same rules. With `active` false the copy arrives switched
    // off, so none of its hooks runs until it is switched on (pools make their copies so).
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quaternion rotation,
                             SceneObject* parent = nullptr, bool active = true);
    // Removes `object` `delay` scaled seconds from now (0: at the end of this frame).
    void removeLater(SceneObject& object, float delay);
    // Makes a root object survive scene changes.
    void markPersistent(SceneObject& object);
    // Moves the active scene's contents out and installs `scene` (scene manager only).
    void replaceActiveScene(std::unique_ptr<Scene> scene, std::shared_ptr<SceneObject> holder);

    // First active object named `nameOrPath` ("Canvas/Panel" for a path from a root), in the
    // active scene, then the persistent one.
    SceneObject* find(std::string_view nameOrPath);
    // First active object with this tag, or nullptr.
    SceneObject* findWithTag(std::string_view tag);
    // Every active object with this tag.
    std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    // First component of type T on an active object (or on any object if includeInactive).
    template <typename T> T* findComponent(bool includeInactive = false);
    // Every component of type T.
    template <typename T> std::vector<T*> findComponents(bool includeInactive = false);
    // Calls fn for every object of the active scene, then of the persistent one; stops when
    // fn returns false.
    void forEachObject(const std::function<bool(SceneObject&)>& fn, bool includeInactive = false);

private:
    SceneObject& attachCopy(std::shared_ptr<SceneObject> copy, SceneObject* parent);
    void addSystemAt(std::unique_ptr<System> system, std::size_t slot);
    void forEachSystem(const std::function<void(System&)>& fn);

    EngineConfig config_;
    Time time_;
    Random random_;
    Scheduler scheduler_;
    ComponentRunner runner_;
    Resources resources_;
    SceneManager scenes_;
    Scene persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<System>> systems_;
    // By SystemSlot::of<T>(): the system added as T, or null.
    std::vector<System*> slots_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool unseenAsked_ = false;
    bool inUnseen_ = false;
};

template <std::derived_from<System> T> T& Engine::addSystem(std::unique_ptr<T> system) {
    T& added = *system;
    addSystemAt(std::move(system), SystemSlot::of<T>());
    return added;
}

template <typename T> T* Engine::system() const {
    const std::size_t slot = SystemSlot::of<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
}

template <typename T, typename Make> T& Engine::systemOrAdd(Make&& make) {
    if (T* found = system<T>()) return *found;
    return addSystem(std::unique_ptr<T>(make()));
}

template <typename T> T* Engine::findComponent(bool includeInactive) {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    }, includeInactive);
    return found;
}

template <typename T> std::vector<T*> Engine::findComponents(bool includeInactive) {
    std::vector<T*> out;
    forEachObject([&](SceneObject& o) {
        for (T* c : o.getComponents<T>()) out.push_back(c);
        return true;
    }, includeInactive);
    return out;
}

} // namespace engine
