/*
 * Reuses template copies by switching them off and on. Pools are keyed by the template's address
 * and hold weak references, which keep no copy alive, so a reference is checked again before its
 * copy is handed out. A second map leads from a copy back to its template, which is how recycle
 * finds the right pool. Both maps are cleared together on a scene change.
 */
#include "platform/TemplatePool.h"

#include "engine/Engine.h"
#include "engine/Template.h"

namespace platform {

using engine::Engine;
using engine::SceneObject;

TemplatePool& TemplatePool::instance() {
    return Engine::instance().systemOrAdd<TemplatePool>([] { return std::make_unique<TemplatePool>(); });
}

// A live reference isn't enough: the copy must also be in a scene, not awaiting removal and
// switched off.
bool TemplatePool::isFree(const std::shared_ptr<SceneObject>& o) {
    return o && o->scene() && !o->removalPending() && !o->activeSelf();
}

SceneObject& TemplatePool::makeCopy(const engine::Template& original, Pool& pool, bool active,
                                    engine::Vec3 position, engine::Quaternion rotation) {
    // Copies made ahead are switched off: no hook runs until the first take.
    SceneObject* made = &Engine::instance().instantiate(original.root(), position, rotation, nullptr, active);
    pool.copies.push_back(made->weak_from_this());
    if (!active) pool.free.push_back(made->weak_from_this());
    // Overwrites any entry left by a dead object that had the same address.
    owners_[made] = Owner{&original, made->weak_from_this()};
    return *made;
}

void TemplatePool::createPool(const engine::Template* original, int count) {
    // A count of 0 still registers an empty pool: hasPool turns true and take grows it copy by
    // copy.
    if (!original || pools_.count(original)) return;
    Pool& pool = pools_[original];
    for (int i = 0; i < count; ++i) makeCopy(*original, pool, false, {}, {});
}

SceneObject* TemplatePool::take(const engine::Template* original, engine::Vec3 position, engine::Quaternion rotation) {
    return take(original, position, rotation, {});
}

SceneObject* TemplatePool::take(const engine::Template* original, engine::Vec3 position, engine::Quaternion rotation,
                                const std::function<void(engine::SceneObject&)>& prepare) {
    if (!original) return nullptr;
    auto it = pools_.find(original);
    if (it == pools_.end()) {
        if (!prepare) return &Engine::instance().instantiate(*original, position, rotation);
        SceneObject& made = Engine::instance().instantiate(original->root(), position, rotation, nullptr, false);
        prepare(made);
        made.setActive(true);
        return &made;
    }
    Pool& pool = it->second;
    std::shared_ptr<SceneObject> found;
    // Latest first: recycle A, then B, and B comes out first. A copy switched on elsewhere and
    // recycled again can be listed twice; its second entry fails isFree while the copy is in use
    // and is dropped.
    while (!found && !pool.free.empty()) {
        auto o = pool.free.back().lock();
        pool.free.pop_back();
        if (isFree(o)) found = std::move(o);
    }
    if (!found) {
        // Copies switched off by other means than recycle count as free too.
        std::erase_if(pool.copies, [](const std::weak_ptr<SceneObject>& w) { return w.expired(); });
        // Walks the whole pool, so it runs only once the free list has yielded nothing.
        for (auto& w : pool.copies) {
            auto o = w.lock();
            if (isFree(o)) { found = std::move(o); break; }
        }
    }
    if (!found) {
        if (!prepare) return &makeCopy(*original, pool, true, position, rotation);
        found = makeCopy(*original, pool, false, position, rotation).shared_from_this();
        // makeCopy has just listed this copy as free; it must come off the list because it is
        // being handed out.
        pool.free.pop_back();
    }
    // Placement and prepare come before the switch-on because the enabled hooks run then and may
    // read these values.
    found->transform().setPosition(position);
    found->transform().setRotation(rotation);
    if (prepare) prepare(*found);
    found->setActive(true);
    return found.get();
}

void TemplatePool::recycle(SceneObject& object) {
    auto it = owners_.find(&object);
    if (it != owners_.end()) {
        auto pool = pools_.find(it->second.original);
        if (pool != pools_.end() && it->second.copy.lock().get() == &object) {
            // A copy that is already off isn't listed again, so recycling twice in a row adds one
            // entry.
            if (object.activeSelf()) {
                object.setActive(false);
                pool->second.free.push_back(it->second.copy);
            }
            return;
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
    // Counts over all copies, not the free list, to include those switched off by other means.
    for (auto& w : it->second.copies) n += isFree(w.lock()) ? 1 : 0;
    return n;
}

// Copies still out lose their owner entry, so recycling one later removes it.
void TemplatePool::sceneChanged() {
    pools_.clear();
    owners_.clear();
}

} // namespace platform
