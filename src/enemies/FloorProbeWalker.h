#pragma once
#include "enemies/WalkerScript.h"
#include "engine/AssetRef.h"
#include "engine/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteSheet.h"

namespace hivebreak {

// A walker that looks for the floor ahead of it once a frame (the worms).
class FloorProbeWalker : public WalkerScript {
public:
    engine::LayerMask platformMask{};
    // Width and reach of the floor probe, world units; (0, 0): the sheet's frame size (the
    // mover's box without a sheet). Set where the art is drawn larger than the body it walks on.
    engine::Vec2 probeSize{};
    engine::physics::RaycastHit2D floorCheck;
    engine::AssetRef<engine::render::SpriteSheet> sprite;

    static void describe(engine::ClassBuilder<FloorProbeWalker>& c);
    void onCreate() override;
    void onEnable() override;

protected:
    // Called when the probe found no floor ahead of a grounded walker.
    virtual void noFloorAhead() {}

private:
    engine::Sequence FloorProbe();
    void probe();
};

} // namespace hivebreak
