/*
 * Drags a chain of segments behind a leader and blows it up when the leader or the manager goes.
 * InitElements() builds the chain at the manager's position, which is also the anchor; until it
 * has run, onFrame() does nothing. ForceDeletion() is reached from several events and may run
 * repeatedly.
 */
#include "enemies/SporeBugBossChainManager.h"

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(SporeBugBossChainManager);

namespace {
constexpr float kLeaderStep = 1.0f;   // px the leader moves before the chain follows
constexpr float kBunched = 5.0f;      // px from the head that sends a segment to the anchor
constexpr int kBlastSize = 2;
constexpr int kWobbleMin = -5;        // degrees a segment turns per update, from...
constexpr int kWobbleMax = 5;         // ...up to but not including this
} // namespace

void SporeBugBossChainManager::describe(engine::ClassBuilder<SporeBugBossChainManager>& c) {
    using M = SporeBugBossChainManager;
    c.field("chainSize", &M::chainSize).field("chainElement", &M::chainElement).field("howToFollow", &M::howToFollow);
    c.field("speed", &M::speed).field("unParent", &M::unParent).field("autoInit", &M::autoInit);
    c.field("shouldReturn", &M::shouldReturn);
}

void SporeBugBossChainManager::onStart() {
    if (autoInit) InitElements();
    if (engine::SceneObject* pool = engine::Engine::instance().findWithTag(tags::EnemyExplosionPool))
        expPool = pool->getComponent<ExplosionPooler>();
}

void SporeBugBossChainManager::place(engine::SceneObject& segment, engine::Vec2 at) {
    segment.transform().setPosition({at.x, at.y, 0.0f});
}

void SporeBugBossChainManager::InitElements() {
    const engine::Vec3 p = transform().position();
    basePosition = {p.x, p.y};
    chain.clear();
    if (const engine::Template* t = chainElement.get()) {
        engine::Engine& e = engine::Engine::instance();
        for (int i = 0; i < chainSize; ++i) {
            engine::SceneObject& segment = e.instantiate(*t, {basePosition.x, basePosition.y, 0.0f}, {});
            if (!unParent) segment.setParent(&object());
            segment.transform().setLocalScale({1.0f, 1.0f, 1.0f});
            chain.emplace_back(&segment);
        }
    }
    if (const engine::SceneObject* leader = howToFollow.get()) lastPos = leader->transform().position();
    hasInited = true;
}

void SporeBugBossChainManager::onFrame() {
    if (!hasInited) return;
    const engine::SceneObject* leader = howToFollow.get();
    if (!leader) {
        ForceDeletion();
        return;
    }
    const engine::Vec3 at = leader->transform().position();
    // lastPos isn't updated on this return, so small moves add up: at 0.4 px a frame the distance
    // reads 0.4, 0.8, 1.2, and the chain follows on the third.
    if (engine::Vec3::distance(at, lastPos) < kLeaderStep) return;
    const float dt = engine::Engine::instance().time().deltaTime();
    engine::Random& random = engine::Engine::instance().random();
    auto where = [](const engine::SceneObject& o) {
        const engine::Vec3 p = o.transform().position();
        return engine::Vec2(p.x, p.y);
    };
    engine::SceneObject* head = chain.empty() ? nullptr : chain.front().get();
    // Here speed is pixels per update, whatever the frame time; for the segments below it is a
    // rate, so 5 at 0.02 s closes a tenth of the gap.
    if (head) place(*head, engine::math::moveTowards(where(*head), {at.x, at.y}, speed));
    // From the tail forward, so each segment aims at where its neighbour stood before this update;
    // only the one behind the head sees a new position. Index 0 is left out, and an empty chain
    // ends the loop at once.
    for (std::size_t w = chain.size(); w-- > 1;) {
        engine::SceneObject* segment = chain[w].get();
        const engine::SceneObject* ahead = chain[w - 1].get();
        if (!segment || !ahead) continue;
        place(*segment, engine::math::lerp(where(*segment), where(*ahead), dt * speed));
        segment->transform().rotateZ(static_cast<float>(random.range(kWobbleMin, kWobbleMax)));
        if (head && shouldReturn && engine::Vec2::distance(where(*segment), where(*head)) < kBunched) {
            place(*segment, basePosition);
            // At most one segment returns to the anchor per update; those nearer the head are left
            // for the next one.
            break;
        }
    }
    lastPos = at;
}

void SporeBugBossChainManager::onDisable() { ForceDeletion(); }

void SporeBugBossChainManager::onRemove() { ForceDeletion(); }

void SporeBugBossChainManager::ForceDeletion() {
    for (std::size_t i = chain.size(); i-- > 0;) {
        engine::SceneObject* segment = chain[i].get();
        // Skips segments already gone or being removed, so a repeated call sets off no second
        // blast.
        if (!segment || segment->removalPending()) continue;
        if (ExplosionPooler* pool = expPool.get()) pool->GenerateEffectExplosion(segment->transform().position(), kBlastSize);
        segment->remove();
    }
}

} // namespace hivebreak
