/*
 * Keeps a register of cameras and drawables by object, and builds each frame's lists from it.
 * track() updates the register as components come and go; collect() walks the scene trees and
 * looks each active object up, so the order comes from the trees and not from the unordered map.
 * The lists are not sorted by depth or order here.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine::render {

void DrawList::track(Component& c, bool joined) {
    const SceneObject* o = &c.object();
    if (!joined) {
        auto it = byObject_.find(o);
        if (it == byObject_.end()) return;
        auto& kept = it->second;
        const auto before = kept.size();
        // Matches by address alone, so leaving needs no type test.
        std::erase_if(kept, [&](const Kept& k) { return k.component == &c; });
        count_ -= before - kept.size();
        // An empty entry is dropped so that no key outlives its object's last kept component.
        if (kept.empty()) byObject_.erase(it);
        return;
    }
    // The one type test per component, made when it joins rather than every frame.
    Kept k{&c, dynamic_cast<Drawable*>(&c), dynamic_cast<Camera*>(&c)};
    if (!k.drawable && !k.camera) return;
    auto& kept = byObject_[o];
    // A repeated join is ignored; otherwise the component would be listed twice and count_ would
    // be off.
    if (std::any_of(kept.begin(), kept.end(), [&](const Kept& e) { return e.component == &c; })) return;
    kept.push_back(k);
    ++count_;
}

void DrawList::collect(Engine& engine, Frame& frame) const {
    frame.cameras.clear();
    frame.world.clear();
    frame.screen.clear();
    if (byObject_.empty()) return;
    visit(engine.activeScene(), frame);
    visit(engine.persistentScene(), frame);
}

void DrawList::visit(const Scene& scene, Frame& frame) const {
    for (const auto& root : scene.roots()) visit(*root, frame);
}

void DrawList::visit(const SceneObject& o, Frame& frame) const {
    if (!o.activeInHierarchy()) return; // nor is anything below it
    if (auto it = byObject_.find(&o); it != byObject_.end()) {
        // In the object's own component order, as scene order has it.
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            for (const Kept& k : it->second) {
                if (k.component != c.get()) continue;
                // Cameras are handled first because their `drawable` is null.
                if (k.camera) {
                    frame.cameras.push_back(k.camera);
                    continue;
                }
                // World and screen entries share one numbering: after two world entries and one
                // screen entry the next index is 3. Cameras take no number.
                Entry e{k.drawable, o.transform().position().z, k.drawable->drawOrder(),
                        frame.world.size() + frame.screen.size()};
                (k.drawable->screenSpace() ? frame.screen : frame.world).push_back(e);
            }
        }
    }
    for (const auto& child : o.children()) visit(*child, frame);
}

} // namespace engine::render
