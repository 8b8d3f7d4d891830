#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

// The HUD's icon of the held weapon: shows the picture of the weapon in the character's hand.
// A weapon change puts a fresh copy in the hand, so the icon follows whichever is held.
class AmmoImage : public engine::Component {
public:
    engine::ComponentRef<engine::render::Sprite> weapon;

    static void describe(engine::ClassBuilder<AmmoImage>& c);

    void onCreate() override;
    void onFrame() override;

private:
    void findWeapon();
};

} // namespace hivebreak
