#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace hivebreak {

// The one rule for a component of which one live copy survives scene changes (the level
// chooser, the loading overlay, the audio manager, the deployments counter): the first copy
// to be created is kept and its root made persistent; a later copy, arriving with a later
// scene, removes its whole object at creation. The copy is held weakly, so a removed copy or a
// later engine never leaves a stale one.
//
// Use: onCreate() { if (!SceneSingleton<T>::claim(*this)) return; ... } and
// instance() { return SceneSingleton<T>::find(); }.
template <typename T>
class SceneSingleton {
public:
    // The kept copy, or nullptr.
    static T* registered() {
        auto held = slot().lock();
        if (!held || held->object().removalPending()) return nullptr;
        return static_cast<T*>(held.get());
    }
    // The kept copy, or else the first live one found, which is then kept.
    static T* find() {
        if (T* t = registered()) return t;
        if (!engine::Engine::exists()) return nullptr;
        for (T* t : engine::Engine::instance().findComponents<T>()) {
            if (t->object().removalPending()) continue;
            adopt(*t);
            return t;
        }
        return nullptr;
    }
    // At creation: true when `self` is (or becomes) the kept copy; a later copy removes its
    // whole object at the end of the frame and gets false.
    static bool claim(T& self) {
        T* current = registered();
        if (!current) {
            adopt(self);
            return true;
        }
        if (current == &self) return true;
        engine::Engine::instance().removeLater(self.object().root(), 0.0f);
        return false;
    }

private:
    static std::weak_ptr<engine::Component>& slot() {
        static std::weak_ptr<engine::Component> held;
        return held;
    }
    static void adopt(T& t) {
        slot() = t.weakSelf();
        engine::Engine::instance().markPersistent(t.object().root());
    }
};

} // namespace hivebreak
