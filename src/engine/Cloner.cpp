/*
 * Copies an object tree in two passes that share one CloneMap. copyObjects walks the tree depth
 * first and records which copy stands for which original. cloneTree then re-points the reference
 * fields of the copied components through that map.
 */
#include "engine/Cloner.h"

#include "engine/ClassInfo.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

std::shared_ptr<SceneObject> copyObjects(const SceneObject& src, CloneMap& map) {
    auto copy = SceneObject::create(src.name());
    copy->setTag(src.tag());
    copy->setLayer(src.layer());
    copy->transform().copyLocal(src.transform());
    if (!src.activeSelf()) copy->setActive(false);
    map.objects[&src] = copy.get();
    for (const auto& c : src.components()) {
        const ClassInfo* info = c->classInfo();
        // Without a ClassInfo there is no clone function, so this component is left out and the
        // rest of the tree is still copied.
        if (!info) {
            Log::error("cannot copy a component of an unregistered class on '" + src.name() + "'");
            continue;
        }
        auto cc = info->clone(*c);
        map.components[c.get()] = cc.get();
        copy->addComponent(std::move(cc));
    }
    for (const auto& child : src.children()) copy->adoptChild(copyObjects(*child, map));
    return copy;
}

} // namespace

std::shared_ptr<SceneObject> Cloner::cloneTree(const SceneObject& original) {
    CloneMap map;
    auto copy = copyObjects(original, map);
    // Waits for the whole tree, because a field may refer to an object or component copied after
    // its owner.
    for (auto& [from, to] : map.components) {
        if (const ClassInfo* info = to->classInfo()) info->fields().remap(static_cast<Component*>(to), map);
    }
    return copy;
}

} // namespace engine
