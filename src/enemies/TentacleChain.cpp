/*
 * Makes a row of segments and drags them after a leader. InitElements builds the row and notes the
 * anchor and the leader's position; onFrame then moves the segments, and ForceDeletion blows them
 * up and puts the chain back to its unmade state. `hasInited` links the three, since onFrame does
 * nothing without it.
 */
#include "enemies/TentacleChain.h"

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(TentacleChain);

namespace {
constexpr float kLeaderStill = 1.0f;  // pixels the leader must move before the chain follows
constexpr float kBunched = 5.0f;      // pixels from the first segment that count as bunched up
} // namespace

void TentacleChain::describe(engine::ClassBuilder<TentacleChain>& c) {
    using T = TentacleChain;
    c.field("chainSize", &T::chainSize).field("chainElement", &T::chainElement);
    c.field("howToFollow", &T::howToFollow).field("speed", &T::speed);
    c.field("shouldReturn", &T::shouldReturn).field("unParent", &T::unParent).field("autoInit", &T::autoInit);
    c.method("InitElements", &T::InitElements).method("ForceDeletion", &T::ForceDeletion);
}

void TentacleChain::onStart() {
    if (autoInit) InitElements();
    if (auto* pool = engine::Engine::instance().findWithTag(tags::EnemyExplosionPool))
        expPool = pool->getComponent<ExplosionPooler>();
}

engine::SceneObject* TentacleChain::leader() const {
    // With no howToFollow set, the object carrying this component leads its own chain.
    return howToFollow ? howToFollow.get() : &object();
}

void TentacleChain::InitElements() {
    // Clears an earlier chain first, so that a second call does not leave its segments behind.
    ForceDeletion();
    engine::Engine& e = engine::Engine::instance();
    const engine::Vec3 at = transform().position();
    basePosition = {at.x, at.y};
    if (chainElement) {
        for (int i = 0; i < chainSize; ++i) {
            engine::SceneObject& s = e.instantiate(*chainElement, engine::Vec3(at.x, at.y, 0.0f), {});
            if (!unParent) s.setParent(&object());
            // The scale is set after the parent, so it is 1 relative to that parent.
            s.transform().setLocalScale({1, 1, 1});
            chain.emplace_back(&s);
        }
    }
    if (engine::SceneObject* l = leader()) lastPos = l->transform().position();
    hasInited = true;
}

void TentacleChain::onFrame() {
    if (!hasInited) return;
    engine::SceneObject* head = leader();
    if (!head) {
        ForceDeletion();
        return;
    }
    const engine::Vec3 lead = head->transform().position();
    const engine::Vec3 moved = lead - lastPos;
    // lastPos changes only when the chain moves, so slow motion adds up: a leader going 0.4 px per
    // update sets the chain moving on the third one, at 1.2 px.
    if (moved.x * moved.x + moved.y * moved.y < kLeaderStill * kLeaderStill) return;
    engine::SceneObject* first = chain.empty() ? nullptr : chain.front().get();
    if (first) {
        const engine::Vec2 p = engine::math::moveTowards(first->transform().position().xy(), lead.xy(), speed);
        first->transform().setPosition({p.x, p.y, 0.0f});
    }
    engine::Engine& e = engine::Engine::instance();
    const float dt = e.time().deltaTime();
    // Going from the tail to the head, a segment eases towards the place its forerunner held
    // before its own step; only segment 1 sees a neighbour that has already moved. At speed 4 and
    // 60 updates a second it closes about 7% of the gap.
    for (std::size_t w = chain.size(); w-- > 1;) {
        engine::SceneObject* seg = chain[w].get();
        engine::SceneObject* ahead = chain[w - 1].get();
        if (!seg || !ahead) continue;
        const engine::Vec2 p = engine::math::lerp(seg->transform().position().xy(), ahead->transform().position().xy(), dt * speed);
        seg->transform().setPosition({p.x, p.y, 0.0f});
        seg->transform().rotateZ(static_cast<float>(e.random().range(-5, 5)));
        if (first && shouldReturn) {
            const engine::Vec2 d = p - first->transform().position().xy();
            // A segment 3 px off on both axes gives 18, under 25, and goes back to the anchor. The
            // break then leaves the segments nearer the head where they are, so at most one
            // returns per update.
            if (d.x * d.x + d.y * d.y < kBunched * kBunched) {
                seg->transform().setPosition({basePosition.x, basePosition.y, 0.0f});
                break;
            }
        }
    }
    lastPos = lead;
}

void TentacleChain::ForceDeletion() {
    for (std::size_t i = chain.size(); i-- > 0;) {
        engine::SceneObject* seg = chain[i].get();
        if (!seg || seg->removalPending()) continue;
        if (ExplosionPooler* pool = expPool.get()) pool->GenerateEffectExplosion(seg->transform().position(), 2);
        seg->remove();
    }
    // Emptying the list makes a repeated call do nothing, as when onDisable and onRemove both come
    // here.
    chain.clear();
    hasInited = false;
}

void TentacleChain::onDisable() { ForceDeletion(); }

void TentacleChain::onRemove() { ForceDeletion(); }

} // namespace hivebreak
