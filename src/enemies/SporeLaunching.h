#pragma once
#include "audio/AudioManager.h"
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "platform/CharacterMover2D.h"

namespace hivebreak {

// The spore launcher: a fungal pod that settles on the floor and, every two seconds while it
// is out, swells and throws one spore up in an arc that comes down where the player stood.
class SporeLaunching : public engine::Component {
public:
    engine::AssetRef<engine::Template> spore; // what it throws (a dynamic body under gravity)
    float throwSpeed = 180.0f;   // upward speed of a throw, world units/s (> 0)
    float maxSideSpeed = 90.0f;  // the sideways speed of a throw is at most this, world units/s
    float throwHeight = 8.0f;    // the spore leaves this far above the pod's position, world units
    float gravity = -900.0f;     // the pod's own fall onto the floor, world units/s^2
    AudioManager::Clip launchSound;
    engine::ComponentRef<platform::CharacterMover2D> controller;
    engine::ComponentRef<engine::anim::Animator> anim;

    static void describe(engine::ClassBuilder<SporeLaunching>& c);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    // One throw: a pooled spore up from the pod, aimed to land at the player's x (a random
    // side when there is no player).
    void launch();

    // The sideways speed that brings a spore thrown up at `up` from `from` back down to its
    // own height at `to` under gravity `g` (< 0), held within maxSideSpeed.
    float sideSpeed(float from, float to, float up, float g) const;
};

} // namespace hivebreak
