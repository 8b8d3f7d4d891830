#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Quaternion.h"
#include "engine/System.h"
#include "engine/Vec3.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace platform {

// Pools of template copies, so that often-made objects (enemies, shots, effects, texts) are
// switched on and off instead of made and removed. Pools belong to the active scene and are
// dropped when it changes. Copies wait switched off and are switched on when taken, so their
// enabled hooks run at every take.
class TemplatePool : public engine::System {
public:
    // The pools of the running engine (made on first use); precondition: an engine exists.
    static TemplatePool& instance();

    // Makes `count` switched-off copies of `original`. Does nothing if the template already
    // has a pool or is empty.
    void createPool(const engine::Template* original, int count);
    void createPool(const engine::AssetRef<engine::Template>& original, int count) { createPool(original.get(), count); }

    // A copy of `original` at a world position and rotation, switched on. Comes from its pool
    // (which grows when no copy is free), or is a plain new copy if the template has no pool.
    // nullptr for an empty template.
    engine::SceneObject* take(const engine::Template* original, engine::Vec3 position, engine::Quaternion rotation);
    engine::SceneObject* take(const engine::AssetRef<engine::Template>& original, engine::Vec3 position,
                              engine::Quaternion rotation = {}) {
        return take(original.get(), position, rotation);
    }
    // The same, with `prepare` run on the copy while it is still switched off (to set values
    // that its enabled hooks read).
    engine::SceneObject* take(const engine::Template* original, engine::Vec3 position, engine::Quaternion rotation,
                              const std::function<void(engine::SceneObject&)>& prepare);
    // Gives a copy back to its pool (switches it off). An object that no pool holds is removed.
    void recycle(engine::SceneObject& object);

    // True if `original` has a pool.
    bool hasPool(const engine::Template* original) const;
    // Copies in the pool of `original`, taken or not (0 without a pool).
    int size(const engine::Template* original) const;
    // Copies of `original` waiting to be taken.
    int available(const engine::Template* original) const;

    void sceneChanged() override;

private:
    struct Pool {
        std::vector<std::weak_ptr<engine::SceneObject>> copies;
        // Copies given back, most recent last; checked again when taken.
        std::vector<std::weak_ptr<engine::SceneObject>> free;
    };
    engine::SceneObject& makeCopy(const engine::Template& original, Pool& pool, bool active,
                                  engine::Vec3 position, engine::Quaternion rotation);
    static bool isFree(const std::shared_ptr<engine::SceneObject>& o);

    std::unordered_map<const engine::Template*, Pool> pools_;
    struct Owner {
        const engine::Template* original;
        std::weak_ptr<engine::SceneObject> copy; // tells a live copy from a reused address
    };
    std::unordered_map<const engine::SceneObject*, Owner> owners_;
};

} // namespace platform
