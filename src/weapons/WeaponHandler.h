#pragma once
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// Puts a weapon in the character's hand (the held weapon is a child of the character).
class WeaponHandler : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::Template>> weaponList; // slot 0: the empty-weapon fallback

    static void describe(engine::ClassBuilder<WeaponHandler>& c);
    // Throws the held weapon away and puts a fresh copy of `weapon` in the hand (none: empty hand).
    void SetWeapon(const engine::AssetRef<engine::Template>& weapon);
};

} // namespace hivebreak
