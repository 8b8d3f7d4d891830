#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;

// Clears an enemy shot from the arena once the mission is over.
class EnemyProjectileDestroyerScript : public engine::Component {
public:
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<EnemyProjectileDestroyerScript>& c);
    void onStart() override;
    void onFrame() override;
};

} // namespace hivebreak
