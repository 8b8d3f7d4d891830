#include "enemies/EnemyLife.h"

#include "access/Accessibility.h"
#include "enemies/BloodPool.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/PortalScript.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(EnemyLife);

namespace {
constexpr float kFlashSeconds = 0.1f;
constexpr int kBloodParticles = 30;
} // namespace

void EnemyLife::describe(engine::ClassBuilder<EnemyLife>& c) {
    c.field("lifePoints", &EnemyLife::lifePoints).field("shieldPoints", &EnemyLife::shieldPoints);
    c.field("killSound", &EnemyLife::killSound).field("damageSound", &EnemyLife::damageSound);
    c.method("ResetColor", &EnemyLife::ResetColor);
}

void EnemyLife::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    isProtected = false;
    manager = ChallengeManager::find();
    if (auto* blood = e.findWithTag(tags::EnemyBlood)) bloodPool = blood->getComponent<BloodPool>();
    audioManager = AudioManager::instance();
    // A tougher mission makes enemies tougher; an easier one never makes them weaker.
    const float multiplier = manager ? manager->enemyLifeMultiplier : 1.0f;
    initialLifePoints = multiplier > 1.0f ? lifePoints * multiplier : lifePoints;
    if (auto* sprite = getComponent<engine::render::Sprite>()) {
        spriteRenderer = sprite;
        shaderDefault = &sprite->material.shaderInUse();
    }
    shaderWhite = engine::render::Shader::find(engine::render::Shader::kSilhouetteName);
}

void EnemyLife::onEnable() {
    lifePoints = initialLifePoints;
    // A copy put back in its pool mid-flash lost its pending reset with the switch-off: it
    // would come out of the next portal white.
    ResetColor();
}

void EnemyLife::takeDamage(float lifePointsLost, int direction) {
    if (isProtected) return;
    ChangeColorToAllElements(flashRoot());
    invoke("ResetColor", kFlashSeconds);
    lifePoints -= lifePointsLost;
    if (lifePoints <= 0.0f) {
        lastHitDirection = direction;
        // Every killing blow counts toward the endless wave, even on an enemy already down.
        if (manager && manager->countsWaveKills()) manager->totalWaveKills += 1;
    }
    playSound(damageSound);
}

void EnemyLife::ResetColor() { RestoreColorToAllElements(flashRoot()); }

void EnemyLife::ChangeColorToAllElements(engine::SceneObject& trans) {
    for (const auto& child : trans.children()) ChangeColorToAllElements(*child);
    auto* sprite = trans.getComponent<engine::render::Sprite>();
    if (!sprite) return;
    // Without full flashes the hit shows as an outline round the art.
    if (access::Accessibility::noFlashes()) sprite->outline = access::Accessibility::kFlashOutline;
    else sprite->material.setShader(shaderWhite);
}

void EnemyLife::RestoreColorToAllElements(engine::SceneObject& trans) {
    for (const auto& child : trans.children()) RestoreColorToAllElements(*child);
    if (auto* sprite = trans.getComponent<engine::render::Sprite>()) {
        sprite->material.setShader(shaderDefault);
        sprite->outline = engine::Rgba::clear();
    }
}

engine::SceneObject& EnemyLife::flashRoot() const {
    engine::SceneObject* parent = object().parent();
    return parent ? *parent : object();
}

void EnemyLife::onFrame() {
    if (lifePoints <= 0.0f) {
        if (bloodPool) {
            bloodPool->GenerateParticles(object(), lastHitDirection, kBloodParticles);
            bloodPool->GenerateOrbs(object(), lastHitDirection, static_cast<int>(shieldPoints));
        }
        playSound(killSound);
        leaveArena();
        // A portal shot down before the boss is out is no boss kill: it would end the fight unfought.
        const bool bossFightPortal = manager && manager->isBossBattle() && getComponent<PortalScript>();
        if (manager && !bossFightPortal) manager->totalKills += 1;
        return;
    }
    if (manager && manager->isGameDone && !manager->isGameFailed) leaveArena();
}

void EnemyLife::leaveArena() {
    platform::TemplatePool::instance().recycle(object());
    if (manager) manager->activeEnemies -= 1;
}

void EnemyLife::playSound(const AudioManager::Clip& clip) const {
    if (clip && audioManager) audioManager->PlaySound(clip);
}

void EnemyLife::touched(engine::SceneObject& other) {
    if (manager && manager->hasBuddy() && other.compareTag(tags::Buddy))
        manager->setFailedLevelByKill();
}

void EnemyLife::onTriggerEnter(engine::physics::Collider& other) { touched(other.object()); }

void EnemyLife::onCollisionEnter(const engine::physics::Collision& collision) {
    if (collision.collider) touched(collision.collider->object());
}

} // namespace hivebreak
