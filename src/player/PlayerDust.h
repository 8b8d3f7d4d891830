#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Vec3.h"

namespace hivebreak {

// The character's dust puffs, on the object tagged "PlayerDust": one pooled copy of each.
class PlayerDust : public engine::Component {
public:
    engine::AssetRef<engine::Template> jumpLand;   // a jump from the ground
    engine::AssetRef<engine::Template> doubleJump; // a jump in the air
    engine::AssetRef<engine::Template> landing;    // a landing
    engine::AssetRef<engine::Template> teleport;   // a teleport

    static void describe(engine::ClassBuilder<PlayerDust>& c);
    void onStart() override;

    void GenerateLandJump(engine::Vec3 position);
    void GenerateDoubleJump(engine::Vec3 position);
    void GenerateLandingDust(engine::Vec3 position);
    void GenerateTeleportDust(engine::Vec3 position);
};

} // namespace hivebreak
