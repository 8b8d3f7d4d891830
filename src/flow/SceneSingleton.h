#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace hivebreak {

// The one live copy of a component that survives scene changes (the level chooser, the loading
// overlay). A weak handle, so a removed copy or a later engine never leaves a stale one.
template <typename T>
class SceneSingleton {
public:
    // The registered copy, or nullptr.
    static T* registered() {
        auto held = slot().lock();
        if (!held || held->object().removalPending()) return nullptr;
        return static_cast<T*>(held.get());
    }
    // The registered copy, or else the first live one found, then registered and kept.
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
    // At creation: true when `self` is (or becomes) the live copy; a later copy removes its
    // whole object and gets false.
    static bool claim(T& self) {
        T* current = registered();
        if (!current) {
            adopt(self);
            return true;
        }
        if (current == &self) return true;
        engine::SceneObject* root = &self.object();
        while (root->parent()) root = root->parent();
        engine::Engine::instance().removeLater(*root, 0.0f);
        return false;
    }

private:
    static std::weak_ptr<engine::Component>& slot() {
        static std::weak_ptr<engine::Component> held;
        return held;
    }
    static void adopt(T& t) {
        slot() = t.weakSelf();
        engine::SceneObject* root = &t.object();
        while (root->parent()) root = root->parent();
        engine::Engine::instance().markPersistent(*root);
    }
};

} // namespace hivebreak
