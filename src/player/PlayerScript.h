#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace hivebreak {

// The player character: runs and jumps through the character mover, turns orbs into shield
// points, keeps the shield and the grace after a break, dies at the first unshielded enemy
// contact, and plays its entrance and exit. Faces left; facing right is a negative x scale.
class PlayerScript : public engine::Component {
public:
    std::string CharacterName;        // prefix of the animation state names ("Lillith_Run")
    float currentShieldPoints = 0.0f; // 0..pointsToShield
    float normalizedHorizontalSpeed = 0.0f; // -1 left, 0 none, +1 right (from the controls)
    bool jump = false;                // a jump waits for the next physics step
    bool keepShooting = false;        // the fire control is held
    bool AnimUp = false;              // the animation frame raises the weapon
    bool AnimDown = false;            // the animation frame lowers the weapon
    bool shouldChangeAnim = false;    // AnimUp/AnimDown changed; the weapon has not followed yet
    bool gracePeriod = false;         // immune after a shield break
    bool shieldActive = false;        // the shield is up

    static void describe(engine::ClassBuilder<PlayerScript>& c);

    // Run right / left for this frame (turns the character unless moonwalking while firing).
    void MoveRight();
    void MoveLeft();
    // Stop running.
    void StayIdle();
    // Ask for a jump at the next physics step.
    void DoJump();
    // Adds direction x magnitude (units/s) to the mover's velocity.
    void DoRecoil(engine::Vec3 direction, float magnitude);
    // Animation events: raise / lower the held weapon.
    void WeaponUp();
    void WeaponDown();
    // The entrance when the mission starts.
    void StartPlayer();
    // The exit when the mission is won; later calls do nothing.
    void SetFinishedState();
};

} // namespace hivebreak
