#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;
class EnemyLife;

// An open portal grows and toughens every 3 s; shot down, it opens the next portal.
class PortalScript : public engine::Component {
public:
    int growthCounter = 0;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<PortalScript>& c);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    // One step bigger and 2 life points tougher.
    void growth();

private:
    void resizeArea();
    engine::ComponentRef<EnemyLife> life_;
};

} // namespace hivebreak
