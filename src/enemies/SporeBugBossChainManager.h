#pragma once
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace hivebreak {

class ExplosionPooler;

// A chain of segments trailing a leader, from an anchor: the first segment steps after the
// leader, each other one eases after the one before it. It only moves once the leader has
// moved a pixel. Segments that bunch up at the head go back to the anchor. Switched off (or
// left without a leader, or removed) it blows its segments up one by one. The spore bug's tail
// and the dimension worm's tentacles are such chains.
class SporeBugBossChainManager : public engine::Component {
public:
    std::vector<engine::ObjectRef> chain;        // the segments, 0 nearest the leader
    int chainSize = 6;                           // segments made
    engine::AssetRef<engine::Template> chainElement; // one segment
    engine::ObjectRef howToFollow;               // the leader
    engine::Vec2 basePosition{};                 // the anchor: own position when made, px
    float speed = 4.0f;                          // first segment's step, px per update; the others' catch-up rate, 1/s
    bool shouldReturn = true;                    // bunched segments go back to the anchor
    bool unParent = false;                       // false: segments become children of this object
    bool autoInit = true;                        // make the segments at start
    bool hasInited = false;                      // the segments exist
    engine::ComponentRef<ExplosionPooler> expPool;
    engine::Vec3 lastPos{};                      // the leader's position at the last update

    static void describe(engine::ClassBuilder<SporeBugBossChainManager>& c);
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onRemove() override;

    // Makes `chainSize` segments at this object's position (the anchor), in order.
    void InitElements();
    // From the last segment to the first: a size-2 blast where it is, then it goes. Segments
    // already gone are skipped.
    void ForceDeletion();

private:
    static void place(engine::SceneObject& segment, engine::Vec2 at);
};

} // namespace hivebreak
