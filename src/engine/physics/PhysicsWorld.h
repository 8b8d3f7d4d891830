#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/Layers.h"
#include "engine/System.h"
#include "engine/Vec2.h"
#include "engine/physics/BodyHandle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2Fixture;
class b2World;
class b2ContactListener;
class b2ContactFilter;
struct b2BodyDef;

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace engine::physics {

class Collider;

// World-wide settings, from assets/Physics/Layers.json.
struct PhysicsSettings {
    // Gravity, world units/s^2 (y up).
    Vec2 gravity{0.0f, -240.0f};
    // Ray and line casts see trigger colliders too.
    bool queriesHitTriggers = true;
    // Bodies that leave this box (world units) are stopped and put to sleep.
    Vec2 boundsMin{-4000.0f, -4000.0f};
    Vec2 boundsMax{4000.0f, 4000.0f};
};

// Which colliders a query sees, besides its layer mask.
struct QueryFilter {
    // Layers the query hits.
    LayerMask mask = LayerMask::all();
    // Report colliders that contain the query's start (distance 0).
    bool startInside = true;
    // Triggers: follow the world's queriesHitTriggers (-1), or always (1) or never (0).
    int triggers = -1;
    // Colliders of this object (and its children) are skipped.
    const SceneObject* ignore = nullptr;
};

// The Box2D world of the running engine, as an engine system: steps the world at every fixed
// step, keeps bodies and transforms in step, and delivers contacts to the components of both
// objects on the main thread afterwards. Reach it through Physics2D::instance().
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {}, CollisionMatrix matrix = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const { return settings_; }
    // Replaces the settings (gravity included).
    void configure(const PhysicsSettings& s);
    // Gravity, world units/s^2.
    void setGravity(Vec2 g);
    const CollisionMatrix& matrix() const { return matrix_; }
    // Replaces the matrix; existing shapes are filtered again.
    void setMatrix(const CollisionMatrix& m);

    // First hit of a ray from `origin` along `direction` (any length) within `distance` units.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
    // Every hit of that ray, nearest first (one per collider shape crossed).
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
    // First hit on the segment from `start` to `end`.
    RaycastHit2D linecast(Vec2 start, Vec2 end, const QueryFilter& filter = {});
    // Fills `results` with the hits on the segment, nearest first; returns how many were written
    // (at most results.size()).
    int linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> results, const QueryFilter& filter = {});
    // The colliders containing world point `p`.
    std::vector<Collider*> overlapPoint(Vec2 p, const QueryFilter& filter = {});

    // Steps the world by dt seconds and delivers the contacts.
    void fixedStep(float dt) override;
    // A fresh collider id (never 0).
    std::uint64_t newColliderId() { return ++lastColliderId_; }
    // Number of fixed steps taken.
    std::uint64_t stepCount() const { return steps_; }

    // The Box2D world (for the bridge and benchmarks).
    b2World& box2d();
    // Makes a body whose handle dies safely with or without this world (bridge use).
    BodyHandle createBody(const b2BodyDef& def);
    // True if the layers of the two shapes' objects touch in the matrix.
    bool layersTouch(const b2Fixture& a, const b2Fixture& b) const;

    // A contact seen during a step, waiting for delivery (bridge use).
    struct ContactEvent {
        bool begin = true;
        bool trigger = false;
        std::weak_ptr<Component> a, b;
        std::uint64_t idA = 0, idB = 0;
        Collision forA; // as seen by a; b gets the mirror
    };
    void queue(ContactEvent e) { queue_.push_back(std::move(e)); }

private:
    struct Pair {
        std::weak_ptr<Component> a, b;
        int count = 0;
        bool trigger = false;
        std::uint64_t bornStep = 0;
    };
    void syncBeforeStep();
    void syncAfterStep();
    void findStillContacts();
    void sweepTriggers(const std::vector<std::pair<b2Body*, b2Vec2>>& before);
    void deliver();
    void collectHits(Vec2 origin, Vec2 end, const QueryFilter& filter, bool firstOnly, std::vector<RaycastHit2D>& out);
    bool passes(const b2Fixture& f, const QueryFilter& filter) const;

    PhysicsSettings settings_;
    CollisionMatrix matrix_;
    std::shared_ptr<WorldCore> core_;
    std::unique_ptr<b2ContactListener> listener_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::vector<ContactEvent> queue_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
    // Touching pairs of non-dynamic bodies found by our own pass, from the last step.
    std::set<std::pair<std::uint64_t, std::uint64_t>> stillPairs_;
    std::uint64_t steps_ = 0;
    std::uint64_t lastColliderId_ = 0;
};

} // namespace engine::physics
