#pragma once
#include <vector>

#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"

namespace engine::render {
class Sprite;
}

namespace hivebreak {

class ChallengeManager;
class MessageSystem;

// Puts a weapon in the character's hand (the held weapon is a child of the character).
class WeaponHandler : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::Template>> weaponList; // slot 0: the empty-weapon fallback
    engine::ObjectRef activeWeapon; // the HUD's ammunition icon reads its sprite once
    AudioManager::Clip sound;       // played at every weapon change

    engine::ComponentRef<engine::render::Sprite> sprite; // the character's own sprite
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<MessageSystem> msgSystem;

    static void describe(engine::ClassBuilder<WeaponHandler>& c);
    void onCreate() override;
    void onFrame() override;
    // Throws the held weapon away and puts a fresh copy of `weapon` in the hand (none: empty hand).
    void SetWeapon(const engine::AssetRef<engine::Template>& weapon);
    // The weapon in the hand (not one being thrown away), or nullptr.
    engine::SceneObject* heldWeapon() const;
};

} // namespace hivebreak
