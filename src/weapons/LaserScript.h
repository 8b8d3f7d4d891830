#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/Vec3.h"

namespace hivebreak {

class ChallengeManager;

// The lightning gun: the whole shot happens at once, as rays from the character that hurt every
// enemy on them, drawn as a chain of lightning segments.
class LaserScript : public engine::Component {
public:
    float timeToLive = 0.1f;
    engine::LayerMask defaultMask = engine::LayerMask::none(); // what the rays hit
    int maxImpactDistance = 300; // reach of the rays and of the lightning
    int rayNumber = 1;
    int rayNDistance = 5; // spacing factor of the rays
    float damage = 1.0f;
    float direction = 1.0f;
    engine::Vec3 impactDestination; // far end of the lightning
    engine::AssetRef<engine::Template> lightningEffect;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ObjectRef player;

    static void describe(engine::ClassBuilder<LaserScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void killIt();
};

} // namespace hivebreak
