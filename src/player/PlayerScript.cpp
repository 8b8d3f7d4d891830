/*
 * Runs the character's movement, shield, death, entrance and exit. Control calls leave requests in
 * normalizedHorizontalSpeed and jump; onFixedStep turns them into a velocity, moves the character,
 * then compares ground contact before and after to choose dust, sound and animation. The mover's
 * trigger event leads to onContact, which turns orbs into shield points and enemy touches into a
 * shield break or death, depending on shieldActive and gracePeriod. Entrance and exit are chains
 * of delayed calls by name, so those names must match the ones registered in describe.
 */
#include "player/PlayerScript.h"

#include <cmath>

#include "effects/MessageSystem.h"
#include "effects/OrbScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/HudReadout.h"
#include "platform/CharacterMover2D.h"
#include "platform/Localizer.h"
#include "platform/TemplatePool.h"
#include "player/MegamanParticles.h"
#include "player/ParticleInitialScript.h"
#include "player/PlayerDust.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(PlayerScript);

namespace {
// The run animation plays above a quarter of the run speed (2 units/s at the default 8), so
// recoil drift and the last steps of a stop read as standing, whatever the world's scale.
constexpr float kRunAnimShare = 0.25f;
// The entrance spiral: six particles, one every 60 degrees.
constexpr int kSpiralParticles = 6;
} // namespace

void PlayerScript::describe(engine::ClassBuilder<PlayerScript>& c) {
    using P = PlayerScript;
    c.field("CharacterName", &P::CharacterName).field("gravity", &P::gravity).field("runSpeed", &P::runSpeed);
    c.field("groundDamping", &P::groundDamping).field("inAirDamping", &P::inAirDamping);
    c.field("jumpHeight", &P::jumpHeight).field("maxJumps", &P::maxJumps);
    c.field("pointsToShield", &P::pointsToShield).field("currentShieldPoints", &P::currentShieldPoints);
    c.field("teleportObject", &P::teleportObject).field("initialParticles", &P::initialParticles);
    c.field("shieldEffect", &P::shieldEffect);
    c.field("jumpSound", &P::jumpSound).field("landSound", &P::landSound).field("dieSound", &P::dieSound);
    c.field("ShieldDownSound", &P::ShieldDownSound).field("ShieldUpSound", &P::ShieldUpSound);
    c.field("graceTimer", &P::graceTimer);
    c.method("MoveRight", &P::MoveRight).method("MoveLeft", &P::MoveLeft).method("StayIdle", &P::StayIdle);
    c.method("DoJump", &P::DoJump).method("WeaponUp", &P::WeaponUp).method("WeaponDown", &P::WeaponDown);
    c.method("StartPlayer", &P::StartPlayer).method("SetFinishedState", &P::SetFinishedState);
    c.method("ActivateShield", &P::ActivateShield).method("DeactivateShield", &P::DeactivateShield);
    c.method("GraceTime", &P::GraceTime).method("ShieldDecay", &P::ShieldDecay);
    c.method("SpawnParticles", &P::SpawnParticles).method("EnablePlayerSpriteRenderer", &P::EnablePlayerSpriteRenderer);
    c.method("VictoryAnimation", &P::VictoryAnimation).method("TeleportPlayer", &P::TeleportPlayer);
}

// Looks up just the partners still missing, so it can run at creation and again at start without
// replacing one already found.
void PlayerScript::findPartners() {
    engine::Engine& e = engine::Engine::instance();
    if (!manager) manager = ChallengeManager::find();
    if (!msgSystem)
        if (auto* canvas = e.findWithTag(tags::MessageCanvas)) msgSystem = canvas->getComponent<MessageSystem>();
    if (!hud)
        if (auto* h = e.findWithTag(tags::HUD)) hud = h->getComponentInChildren<HudReadout>(true);
    if (!playerDust)
        if (auto* dust = e.findWithTag(tags::PlayerDust)) playerDust = dust->getComponent<PlayerDust>();
}

void PlayerScript::takePartners() {
    _animator = getComponent<engine::anim::Animator>();
    _controller = getComponent<platform::CharacterMover2D>();
    findPartners();
    if (_controller)
        contactSub_ = _controller->triggerEnterEvent.subscribe([this](engine::physics::Collider& col) { onContact(col); });
    moonwalkActive = Settings::getMoonwalkPref() == 1;
    spriteRenderer = getComponent<engine::render::Sprite>();
    // Hidden until the entrance; the ally stands in view from the start.
    if (spriteRenderer && !object().compareTag(tags::Buddy)) spriteRenderer->setEnabled(false);
    shaderWhite = engine::render::Shader::find(engine::render::Shader::kSilhouetteName);
}

void PlayerScript::onCreate() {
    takePartners();
    if (shieldEffect) {
        // The bubble is created without being attached to the character, so onFixedStep has to
        // carry it along. It stays inactive until a shield goes up.
        engine::SceneObject& bubble = engine::Engine::instance().instantiate(
            *shieldEffect, transform().position(), transform().rotation());
        bubble.setActive(false);
        shield = &bubble;
    }
}

// Partners that joined the scene after the character (scene order) are picked up here.
void PlayerScript::onStart() { findPartners(); }

void PlayerScript::MoveRight() {
    normalizedHorizontalSpeed = 1.0f;
    runFrame_ = engine::Engine::instance().time().frameCount();
    if (moonwalkActive && keepShooting) return;
    engine::Vec3 s = transform().localScale();
    // Flipping only a positive x makes the call repeatable: a scale of 1 becomes -1 and stays -1
    // on later calls.
    if (s.x > 0.0f) transform().setLocalScale({-s.x, s.y, s.z});
}

void PlayerScript::MoveLeft() {
    normalizedHorizontalSpeed = -1.0f;
    runFrame_ = engine::Engine::instance().time().frameCount();
    if (moonwalkActive && keepShooting) return;
    engine::Vec3 s = transform().localScale();
    if (s.x < 0.0f) transform().setLocalScale({-s.x, s.y, s.z});
}

void PlayerScript::StayIdle() {
    // Called every frame nothing is held: a debug line, off unless a developer asks.
    engine::Log::debug("is staying idle");
    // Covers an idle control read after a running one. The opposite order needs no guard, since
    // the run request then overwrites the 0.
    if (runFrame_ == engine::Engine::instance().time().frameCount()) return;
    normalizedHorizontalSpeed = 0.0f;
}

// A flag, not a count: several requests before one physics step give one jump.
void PlayerScript::DoJump() { jump = true; }

void PlayerScript::DoRecoil(engine::Vec3 direction, float magnitude) {
    // onFixedStep copies this velocity when it starts, so the push enters the next step and its
    // horizontal part is then damped toward the run speed. On the ground the vertical part is
    // dropped there.
    if (_controller) _controller->velocity += direction * magnitude;
}

void PlayerScript::WeaponUp() { shouldChangeAnim = true; AnimUp = true; AnimDown = false; }
void PlayerScript::WeaponDown() { shouldChangeAnim = true; AnimUp = false; AnimDown = true; }

void PlayerScript::playState(const std::string& suffix) {
    if (_animator) _animator->play(CharacterName + suffix);
}

void PlayerScript::playSound(const AudioManager::Clip& clip) {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
}

void PlayerScript::showMessage(const std::string& text) {
    if (msgSystem) msgSystem->SetNewMessage(text, transform().position(), transform().rotation(), 1.0f);
}

void PlayerScript::onFixedStep() {
    if (!_controller) return;
    const float dt = engine::Engine::instance().time().deltaTime();
    const bool wasGrounded = _controller->isGrounded();

    _velocity = _controller->velocity;
    if (wasGrounded) {
        // Reset before PerformJump, so a jump in this same step counts as the first.
        jumpsLeft = 0;
        _velocity.y = 0.0f;
    }
    if (jump) {
        PerformJump();
        jump = false;
    }
    const float damping = wasGrounded ? groundDamping : inAirDamping;
    // Closes damping * dt of the gap to the target speed. On the ground with the defaults and a
    // 0.02 s step that is 0.4, so a start to the right goes 0, 3.2, 5.12 and on toward 8.
    _velocity.x = engine::math::lerp(_velocity.x, normalizedHorizontalSpeed * runSpeed, damping * dt);
    // In a step that jumps from the ground this replaces the jump pose just played; the take-off
    // branch below plays it again once the move has left the ground.
    if (wasGrounded) playState(std::fabs(_velocity.x) > runSpeed * kRunAnimShare ? "_Run" : "_Idle");

    ChallengeManager* m = manager.get();
    const bool playing = m && m->isGamePlaying;
    if (!playing) normalizedHorizontalSpeed = 0.0f;

    // Applied on the ground too: from 0, a 0.02 s step gives -0.5 units/s, so a standing character
    // is still pressed slightly downward.
    _velocity.y += gravity * dt;
    _controller->move(_velocity * dt);

    if (m && (m->isGamePaused || m->isGameDone))
        if (auto* body = getComponent<engine::physics::Rigidbody2D>(); body && body->isAwake()) body->sleep();

    // Copied after the move, so the bubble does not trail by a step.
    if (auto* bubble = shield.get()) bubble->transform().setPosition(transform().position());

    const bool grounded = _controller->isGrounded();
    // airborne still holds the state before this move, so dust and sound come once per landing.
    // The early return leaves it set, which lets a held-back landing play in the first step of
    // play that finds the character grounded.
    if (airborne && grounded) {
        // A landing before play is held back until the mission starts.
        if (!playing) return;
        if (playerDust) platform::TemplatePool::instance().take(playerDust->landing, transform().position());
        airborne = false;
        playSound(landSound);
    } else if (!airborne && !grounded) {
        airborne = true;
        playState("_Jump");
    }
    // Past the top of a jump, or off a ledge: the falling pose until the landing, once the
    // take-off pose has had its first frame (its event lifts the weapon).
    if (airborne && !grounded && _velocity.y < 0.0f && _animator &&
        !(_animator->isPlaying(CharacterName + "_Jump") && _animator->stateTime() <= 0.0f))
        playState("_Fall");
}

void PlayerScript::PerformJump() {
    const bool grounded = _controller && _controller->isGrounded();
    // With maxJumps 2, a ground jump brings the count to 1 and one jump in the air brings it to 2,
    // where the next is refused. Walking off a ledge adds nothing, so even maxJumps 1 leaves one
    // jump in the air.
    if (!grounded && jumpsLeft >= maxJumps) return;
    if (playerDust)
        platform::TemplatePool::instance().take(grounded ? playerDust->jumpLand : playerDust->doubleJump,
                                                transform().position());
    playSound(jumpSound);
    // Take-off speed for a given height, from v * v = 2 * g * h: height 3 and gravity -25 give
    // sqrt(150), about 12.2 units/s. A positive gravity would make the root NaN. The old vertical
    // speed is replaced, so a jump during a fall gets the full speed.
    _velocity.y = std::sqrt(2.0f * jumpHeight * -gravity);
    // Out of the fall, a jump in the air rises again without a second lift of the weapon.
    playState(_animator && _animator->isPlaying(CharacterName + "_Fall") ? "_Rise" : "_Jump");
    ++jumpsLeft;
}

void PlayerScript::onContact(engine::physics::Collider& col) {
    engine::SceneObject& other = col.object();
    if (other.compareTag(tags::Player)) return;
    if (other.compareTag(tags::Enemy) || other.compareTag(tags::EnemyAmmo)) {
        if (!shieldActive && !gracePeriod) {
            // "Spider(Clone)" becomes "Spider". Without the suffix find returns npos and substr
            // keeps the whole name.
            killedBy = other.name().substr(0, other.name().find("(Clone)"));
            die();
        }
        // After a kill this returns at once, because die() is reached only with the shield down;
        // with the shield up, this call is the whole effect of the hit.
        DeactivateShield();
        return;
    }
    if (!other.compareTag(tags::Orb)) return;
    OrbScript* orb = other.getComponentInParent<OrbScript>();
    // During the grace an orb gives no points but is still collected below.
    if (!gracePeriod && orb) {
        // A lifeValue of 3 is worth 30 points: from 80 of 100 the clamp stops at 100 and the
        // shield goes up.
        const int gain = orb->lifeValue * 10;
        currentShieldPoints = engine::math::clamp(currentShieldPoints + static_cast<float>(gain), 0.0f, pointsToShield);
        if (currentShieldPoints >= pointsToShield) {
            if (!shieldActive) ActivateShield();
        } else if (!shieldActive) {
            showMessage("+" + std::to_string(gain));
            if (hud) hud->SetShield(currentShieldPoints);
        }
    }
    if (orb) orb->Collect();
}

void PlayerScript::die() {
    if (ChallengeManager* m = manager.get()) m->setFailedLevelByKill();
    engine::Log::message("Kill player");
    if (auto* burst = getComponent<MegamanParticles>()) burst->GenerateParticles();
    playSound(dieSound);
    // Comes last, after the burst has read its position from this object.
    object().setActive(false);
}

void PlayerScript::ActivateShield() {
    showMessage(platform::Localizer::instance().text("GameWarning.ShieldUp"));
    playSound(ShieldUpSound);
    if (auto* bubble = shield.get()) bubble->setActive(true);
    if (hud) hud->SetShield(currentShieldPoints);
    shieldActive = true;
}

void PlayerScript::DeactivateShield() {
    // The first hit clears shieldActive, so a second one neither starts another grace nor repeats
    // the message.
    if (!shieldActive) return;
    currentShieldPoints = 0.0f;
    shieldActive = false;
    if (hud) hud->SetShield(0.0f);
    showMessage(platform::Localizer::instance().text("GameWarning.ShieldDown"));
    playSound(ShieldDownSound);
    if (auto* bubble = shield.get()) bubble->setActive(false);
    startSequence(GraceTime(1.0f));
}

engine::Sequence PlayerScript::GraceTime(float amount) {
    gracePeriod = true;
    graceTimer = amount;
    float elapsed = 0.0f;
    engine::Time& time = engine::Engine::instance().time();
    // The limit is the field, not `amount`, so changing graceTimer midway alters the running
    // grace. While dt is 0 elapsed stands still, so a pause uses up none of it.
    while (elapsed < graceTimer) {
        const float dt = time.deltaTime();
        // Paused: hold the blink where it is.
        if (dt > 0.0f && spriteRenderer) spriteRenderer->setEnabled(!spriteRenderer->enabled());
        elapsed += dt;
        co_await engine::waitSeconds(dt);
    }
    // The blinking may end on a hidden frame, so the sprite is shown explicitly.
    if (spriteRenderer) spriteRenderer->setEnabled(true);
    gracePeriod = false;
}

engine::Sequence PlayerScript::ShieldDecay() {
    while (true) {
        // An active shield suspends the loss, but the 2 s rhythm goes on.
        if (!shieldActive) {
            currentShieldPoints = engine::math::clamp(currentShieldPoints - 1.0f, 0.0f, pointsToShield);
            if (hud) hud->SetShield(currentShieldPoints);
        }
        co_await engine::waitSeconds(2.0f);
    }
}

void PlayerScript::StartPlayer() {
    SpawnParticles();
    // With the immediate call above, spirals come at 0, 0.2, 0.4 and 0.6 s before
    // EnablePlayerSpriteRenderer cancels the series at 0.8 s.
    invokeRepeating("SpawnParticles", 0.2f, 0.2f);
    invoke("EnablePlayerSpriteRenderer", 0.8f);
}

void PlayerScript::EnablePlayerSpriteRenderer() {
    if (spriteRenderer) spriteRenderer->setEnabled(true);
    // The held weapon is hidden before play.
    if (engine::SceneObject* held = object().child(0))
        if (auto* sprite = held->getComponent<engine::render::Sprite>()) sprite->setEnabled(true);
    platform::TemplatePool::instance().take(teleportObject, transform().position(), transform().rotation());
    cancelInvoke("SpawnParticles");
    // The entrance raises the shield quietly.
    currentShieldPoints = 100.0f;
    if (auto* bubble = shield.get()) bubble->setActive(true);
    if (hud) hud->SetShield(100.0f);
    shieldActive = true;
}

void PlayerScript::SpawnParticles() {
    const engine::Vec3 centre = transform().position();
    for (int i = 0; i < kSpiralParticles; ++i) {
        const float angle = 60.0f * static_cast<float>(i);
        platform::TemplatePool::instance().take(initialParticles.get(), centre, transform().rotation(),
                                                [&](engine::SceneObject& copy) {
            // Gives the copy the centre and angle that ParticleInitialScript::place works from; a
            // copy without that script is left as it is.
            if (auto* p = copy.getComponent<ParticleInitialScript>()) {
                p->centerPos = centre;
                p->initialPosition = angle;
            }
        });
    }
}

void PlayerScript::SetFinishedState() {
    if (alreadyCalled) return;
    engine::Log::message("finishing player state!");
    // Spirals start at 0.4 s, the silhouette comes at 0.8 s and the removal 1 s after that.
    // alreadyCalled keeps a second call from stacking another set of timers.
    invokeRepeating("SpawnParticles", 0.4f, 0.4f);
    invoke("VictoryAnimation", 0.8f);
    alreadyCalled = true;
    if (auto* bubble = shield.get()) bubble->setActive(false);
}

void PlayerScript::VictoryAnimation() {
    if (spriteRenderer) spriteRenderer->material.setShader(shaderWhite);
    invoke("TeleportPlayer", 1.0f);
}

void PlayerScript::TeleportPlayer() {
    object().remove();
    platform::TemplatePool::instance().take(teleportObject, transform().position(), transform().rotation());
    // Ends the repeating spirals that SetFinishedState started.
    cancelInvoke("SpawnParticles");
}

} // namespace hivebreak
