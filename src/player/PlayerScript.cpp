#include "player/PlayerScript.h"

namespace hivebreak {

HB_COMPONENT(PlayerScript);

void PlayerScript::describe(engine::ClassBuilder<PlayerScript>& c) {
    using P = PlayerScript;
    c.field("CharacterName", &P::CharacterName).field("currentShieldPoints", &P::currentShieldPoints);
    c.method("MoveRight", &P::MoveRight).method("MoveLeft", &P::MoveLeft).method("StayIdle", &P::StayIdle);
    c.method("DoJump", &P::DoJump).method("WeaponUp", &P::WeaponUp).method("WeaponDown", &P::WeaponDown);
    c.method("StartPlayer", &P::StartPlayer).method("SetFinishedState", &P::SetFinishedState);
}

void PlayerScript::MoveRight() { normalizedHorizontalSpeed = 1.0f; }
void PlayerScript::MoveLeft() { normalizedHorizontalSpeed = -1.0f; }
void PlayerScript::StayIdle() { normalizedHorizontalSpeed = 0.0f; }
void PlayerScript::DoJump() { jump = true; }
void PlayerScript::DoRecoil(engine::Vec3, float) {}
void PlayerScript::WeaponUp() { shouldChangeAnim = true; AnimUp = true; AnimDown = false; }
void PlayerScript::WeaponDown() { shouldChangeAnim = true; AnimUp = false; AnimDown = true; }
void PlayerScript::StartPlayer() {}
void PlayerScript::SetFinishedState() {}

} // namespace hivebreak
