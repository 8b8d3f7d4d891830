#include "platform/TemplatePool.h"

#include "engine/Cloner.h"
#include "engine/Engine.h"
#include "engine/Template.h"

namespace platform {

using engine::Engine;
using engine::SceneObject;

TemplatePool& TemplatePool::instance() {
    Engine& e = Engine::instance();
    if (auto* p = e.system<TemplatePool>()) return *p;
    auto pool = std::make_unique<TemplatePool>();
    TemplatePool& ref = *pool;
    e.addSystem(std::move(pool));
    return ref;
}

bool TemplatePool::isFree(const std::shared_ptr<SceneObject>& o) {
    return o && o->scene() && !o->removalPending() && !o->activeSelf();
}

SceneObject& TemplatePool::makeCopy(const engine::Template& original, Pool& pool, bool active,
                                    engine::Vec3 position, engine::Quaternion rotation) {
    Engine& e = Engine::instance();
    SceneObject* made = nullptr;
    if (active) {
        made = &e.instantiate(original, position, rotation);
    } else {
        // Made switched off: no hook runs until the first take.
        auto copy = engine::Cloner::cloneTree(original.root());
        copy->setName(original.name() + "(Clone)");
        copy->setActive(false);
        e.activeScene().addRoot(copy);
        e.runner().attachTree(*copy);
        made = copy.get();
    }
    pool.copies.push_back(made->weak_from_this());
    owners_[made] = &original;
    return *made;
}

void TemplatePool::createPool(const engine::Template* original, int count) {
    if (!original || pools_.count(original)) return;
    Pool& pool = pools_[original];
    for (int i = 0; i < count; ++i) makeCopy(*original, pool, false, {}, {});
}

SceneObject* TemplatePool::take(const engine::Template* original, engine::Vec3 position, engine::Quaternion rotation) {
    if (!original) return nullptr;
    auto it = pools_.find(original);
    if (it == pools_.end()) return &Engine::instance().instantiate(*original, position, rotation);
    Pool& pool = it->second;
    std::erase_if(pool.copies, [](const std::weak_ptr<SceneObject>& w) { return w.expired(); });
    for (auto& w : pool.copies) {
        auto o = w.lock();
        if (!isFree(o)) continue;
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
        o->setActive(true);
        return o.get();
    }
    return &makeCopy(*original, pool, true, position, rotation);
}

void TemplatePool::recycle(SceneObject& object) {
    auto it = owners_.find(&object);
    if (it != owners_.end()) {
        auto pool = pools_.find(it->second);
        if (pool != pools_.end()) {
            for (auto& w : pool->second.copies) {
                if (w.lock().get() == &object) {
                    object.setActive(false);
                    return;
                }
            }
        }
        owners_.erase(it); // a stale entry: the address now belongs to another object
    }
    object.remove();
}

bool TemplatePool::hasPool(const engine::Template* original) const { return pools_.count(original) > 0; }

int TemplatePool::size(const engine::Template* original) const {
    auto it = pools_.find(original);
    if (it == pools_.end()) return 0;
    int n = 0;
    for (auto& w : it->second.copies) n += w.expired() ? 0 : 1;
    return n;
}

int TemplatePool::available(const engine::Template* original) const {
    auto it = pools_.find(original);
    if (it == pools_.end()) return 0;
    int n = 0;
    for (auto& w : it->second.copies) n += isFree(w.lock()) ? 1 : 0;
    return n;
}

void TemplatePool::sceneChanged() {
    pools_.clear();
    owners_.clear();
}

} // namespace platform
