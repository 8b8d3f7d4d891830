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

// A chain of segments trailing a leader from an anchor: the tentacle's body. The first segment
// steps after the leader, each other one closes in on the one ahead of it; a segment that
// bunches up at the head goes back to the anchor, so the chain stays stretched between the
// place it was made and the leader. Switched off, it blows its segments up one by one.
class TentacleChain : public engine::Component {
public:
    std::vector<engine::ObjectRef> chain;           // the segments, index 0 nearest the leader
    int chainSize = 6;                              // segments made by InitElements
    engine::AssetRef<engine::Template> chainElement; // one segment
    engine::ObjectRef howToFollow;                  // the leader ("": this object)
    engine::Vec2 basePosition{};                    // the anchor, pixels: where the segments were made
    float speed = 8.0f;                             // first segment's step per update (pixels), the others' catch-up rate (per second)
    bool shouldReturn = true;                       // segments that reach the head go back to the anchor
    bool unParent = true;                           // false: segments are children of this object
    bool autoInit = false;                          // make the segments at the first frame
    bool hasInited = false;                         // the segments exist
    engine::ComponentRef<ExplosionPooler> expPool;
    engine::Vec3 lastPos{};                         // the leader's position at the last update

    static void describe(engine::ClassBuilder<TentacleChain>& c);
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onRemove() override;

    // Makes chainSize segments at this object's position, anchored there.
    void InitElements();
    // Blows up every segment still there, last to first, and removes it; a second call does nothing.
    void ForceDeletion();

private:
    engine::SceneObject* leader() const;
};

} // namespace hivebreak
