/*
 * Runs a Box2D world in lockstep with scene objects and answers ray, line and point queries on it.
 * A fixed step copies moved transforms into bodies, steps Box2D, checks the paths of fast bodies
 * against triggers, copies bodies back, looks for overlaps Box2D does not track and then delivers
 * events. The contact listener and both extra passes only queue events; component hooks run in the
 * delivery, after Box2D has finished. Delivery counts contacts per pair of collider ids, so
 * several touching shapes act as one pair. The queries share one collecting routine, which
 * converts world units to metres for Box2D.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <box2d/box2d.h>
#include <cmath>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Units.h"

namespace engine::physics {

namespace {

constexpr float degreesPerRadian = 57.29577951308232f;

// Null when the fixture carries no collider. eventFor uses the result unchecked because each pair
// that reaches it has passed layersTouch, which refuses a fixture without one.
Collider* colliderOf(const b2Fixture* f) { return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
BodySync* syncOf(b2Body* b) { return reinterpret_cast<BodySync*>(b->GetUserData().pointer); }

// Bit for bit: a value the world wrote reads back the same unless something else changed it.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(const Quaternion& a, const Quaternion& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) && sameBits(a.w, b.w);
}

// Mirrors a contact seen by one side for the other side.
Collision mirrored(const Collision& c) {
    // The contact points are world positions and hold for both sides, so only the two directed
    // values are flipped. The collider pointers are copied unswapped; deliver() sets them
    // afterwards.
    Collision m = c;
    m.normal = -c.normal;
    m.relativeVelocity = -c.relativeVelocity;
    return m;
}

// Collision details of a touching pair as seen by the collider of fixture a.
Collision describeContact(const b2WorldManifold& wm, int pointCount, const b2Body& a, const b2Body& b) {
    Collision c;
    // Box2D's normal runs from A to B and is turned round to point at a: with a to the left of b,
    // (1, 0) becomes (-1, 0).
    c.normal = {-wm.normal.x, -wm.normal.y};
    c.pointCount = std::min(pointCount, 2);
    for (int i = 0; i < c.pointCount; ++i) c.points[static_cast<std::size_t>(i)] = toPixels(wm.points[i]);
    // The velocities are taken at a contact point, so spin counts as well as movement; without a
    // point, the position of a stands in.
    b2Vec2 p = c.pointCount > 0 ? wm.points[0] : a.GetPosition();
    b2Vec2 rel = a.GetLinearVelocityFromWorldPoint(p) - b.GetLinearVelocityFromWorldPoint(p);
    c.relativeVelocity = toPixels(rel);
    return c;
}

PhysicsWorld::ContactEvent eventFor(b2Fixture* fa, b2Fixture* fb, bool begin) {
    PhysicsWorld::ContactEvent e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    e.a = a->weakSelf();
    e.b = b->weakSelf();
    e.idA = a->id();
    e.idB = b->id();
    return e;
}

// Solid manifold of two shapes (polygons and circles) of different bodies.
bool collide(const b2Fixture& fa, const b2Transform& xa, const b2Fixture& fb, const b2Transform& xb, b2Manifold& m) {
    const b2Shape* sa = fa.GetShape();
    const b2Shape* sb = fb.GetShape();
    auto ta = sa->GetType();
    auto tb = sb->GetType();
    using S = b2Shape::Type;
    // Box2D's polygon and circle routine takes the polygon first, so the circle-first case swaps
    // the arguments and returns false. The caller must then use the same swapped order when it
    // builds the world manifold.
    if (ta == S::e_polygon && tb == S::e_polygon)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
    else if (ta == S::e_polygon && tb == S::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    else if (ta == S::e_circle && tb == S::e_polygon) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa), xa);
        return false; // normal faces the other way: reported through the swapped pair
    } else if (ta == S::e_circle && tb == S::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    return true;
}

} // namespace

struct WorldCore {
    explicit WorldCore(PhysicsWorld& o, b2Vec2 g) : owner(&o), world(g) {}
    PhysicsWorld* owner;
    b2World world;
};

void BodyHandle::reset() {
    if (!body_) return;
    // With the world gone the body was freed along with it, so only the pointer is dropped. With
    // the world alive, DestroyBody ends touching contacts through the listener, which queues their
    // end events.
    if (auto w = world_.lock()) w->world.DestroyBody(body_);
    body_ = nullptr;
    world_.reset();
}

namespace {

// Turns Box2D's contact callbacks into queued events; nothing runs inside the step.
class Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : world_(w) {}
    void BeginContact(b2Contact* c) override {
        auto e = eventFor(c->GetFixtureA(), c->GetFixtureB(), true);
        // Box2D computes no contact points for sensors. For solid contacts the manifold belongs to
        // Box2D and changes as it steps, so the details are copied during the callback.
        if (!e.trigger) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.forA = describeContact(wm, c->GetManifold()->pointCount, *c->GetFixtureA()->GetBody(), *c->GetFixtureB()->GetBody());
        }
        world_.queue(std::move(e));
    }
    void EndContact(b2Contact* c) override { world_.queue(eventFor(c->GetFixtureA(), c->GetFixtureB(), false)); }

private:
    PhysicsWorld& world_;
};

// Box2D asks before it makes a contact: the layers of the two objects decide.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsWorld& w) : world_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.layersTouch(*a, *b); }

private:
    const PhysicsWorld& world_;
};

} // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings, CollisionMatrix matrix)
    : settings_(settings), matrix_(matrix),
      core_(std::make_shared<WorldCore>(*this, toMeters(settings.gravity))),
      listener_(std::make_unique<Listener>(*this)), filter_(std::make_unique<LayerFilter>(*this)) {
    core_->world.SetContactListener(listener_.get());
    core_->world.SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies still held by components forget them; the world frees them all at once.
    core_->world.SetContactListener(nullptr);
    core_->world.SetContactFilter(nullptr);
    // Members are destroyed in reverse order of declaration, which would free the listener and
    // filter before core_. Resetting it here ends the Box2D world first and makes the handles'
    // weak pointers expire.
    core_.reset();
}

b2World& PhysicsWorld::box2d() { return core_->world; }

BodyHandle PhysicsWorld::createBody(const b2BodyDef& def) { return BodyHandle(core_, core_->world.CreateBody(&def)); }

void PhysicsWorld::configure(const PhysicsSettings& s) {
    // The bounds and the trigger setting are read from settings_ at each use, so gravity is the
    // one value that has to be passed on to Box2D.
    settings_ = s;
    setGravity(s.gravity);
}

void PhysicsWorld::setGravity(Vec2 g) {
    settings_.gravity = g;
    core_->world.SetGravity(toMeters(g));
}

bool PhysicsWorld::layersTouch(const b2Fixture& a, const b2Fixture& b) const {
    Collider* ca = colliderOf(&a);
    Collider* cb = colliderOf(&b);
    return ca && cb && matrix_.collides(ca->object().layer(), cb->object().layer());
}

void PhysicsWorld::setMatrix(const CollisionMatrix& m) {
    matrix_ = m;
    // Box2D does not ask the filter again by itself for contacts it already has. Refilter marks
    // them for a new check at the next step and lets pairs that were refused before be found.
    for (b2Body* b = core_->world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ---- stepping ----

void PhysicsWorld::syncBeforeStep() {
    for (b2Body* b = core_->world.GetBodyList(); b; b = b->GetNext()) {
        BodySync* s = syncOf(b);
        if (!s || !s->object || !b->IsEnabled()) continue;
        Transform& t = s->object->transform();
        Vec2 p = t.position().xy();
        Quaternion q = t.rotation();
        bool turned = false;
        if (!sameBits(q, s->rotation)) {
            // Only a new angle turns the body; the same angle written anew is taken as it is.
            turned = q.eulerZ() != s->rotation.eulerZ();
            if (!turned) s->found(q);
        }
        if (p.x != s->position.x || p.y != s->position.y || turned) {
            // The object was moved or turned by code: teleport the body there.
            b->SetTransform(toMeters(p), q.eulerZ() / degreesPerRadian);
            s->position = p;
            s->found(q);
        }
    }
}

void PhysicsWorld::syncAfterStep() {
    for (b2Body* b = core_->world.GetBodyList(); b; b = b->GetNext()) {
        BodySync* s = syncOf(b);
        // Static and sleeping bodies were not moved by the step. A body stopped at the bounds is
        // put to sleep and skipped here from then on, so its warning is not repeated until
        // something wakes it.
        if (!s || !s->object || !b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Vec2 p = toPixels(b->GetPosition());
        if (p.x < settings_.boundsMin.x || p.y < settings_.boundsMin.y || p.x > settings_.boundsMax.x ||
            p.y > settings_.boundsMax.y) {
            b->SetLinearVelocity({0.0f, 0.0f});
            b->SetAngularVelocity(0.0f);
            b->SetAwake(false);
            Log::warning(s->object->name() + " left the world bounds and was stopped");
        }
        Transform& t = s->object->transform();
        Vec3 old = t.position();
        t.setPosition({p.x, p.y, old.z});
        // Read back instead of using p, since setting a world position under a parent may round
        // it; a stored value that differed would look like a move at the next step and teleport
        // the body.
        s->position = t.position().xy();
        // Angles cost a sine and an arctangent: copied only when the body turned (or a turning
        // parent turned the object); a still or fixed body leaves the rotation bit for bit.
        const Quaternion q = t.rotation();
        if (b->IsFixedRotation()) {
            if (!sameBits(q, s->rotation)) s->found(q);
            continue;
        }
        const float angle = b->GetAngle();
        // The write is skipped only if the recorded rotation came from the body, the body has kept
        // its angle and the object's rotation is untouched.
        if (s->rotationFromBody && sameBits(angle, s->bodyAngle) && sameBits(q, s->rotation)) continue;
        t.setEulerZ(angle * degreesPerRadian);
        s->rotation = t.rotation();
        s->bodyAngle = angle;
        s->rotationFromBody = true;
    }
}

void PhysicsWorld::findStillContacts() {
    // Box2D never makes contacts between two bodies that are not dynamic, but the character,
    // the enemies and most pickups are kinematic or static: their overlaps are found here.
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    std::map<std::pair<std::uint64_t, std::uint64_t>, ContactEvent> begins;
    b2World& w = core_->world;
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext()) {
        // Starting from kinematic bodies covers kinematic-kinematic and kinematic-static pairs;
        // two static bodies are never tested.
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* fa = body->GetFixtureList(); fa; fa = fa->GetNext()) {
            const b2AABB& box = fa->GetAABB(0);
            struct Query : b2QueryCallback {
                std::vector<b2Fixture*> found;
                bool ReportFixture(b2Fixture* f) override { found.push_back(f); return true; }
            } q;
            w.QueryAABB(&q, box);
            for (b2Fixture* fb : q.found) {
                b2Body* other = fb->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) continue;
                // Two kinematic bodies find each other, once from each side. Comparing addresses
                // keeps the pass in which `body` has the lower one.
                if (other->GetType() == b2_kinematicBody && other < body) continue; // seen from the other side
                if (!layersTouch(*fa, *fb)) continue;
                Collider* ca = colliderOf(fa);
                Collider* cb = colliderOf(fb);
                if (ca == cb) continue;
                bool trigger = fa->IsSensor() || fb->IsSensor();
                bool touching = false;
                Collision seen;
                if (trigger) {
                    for (int child = 0; child < fb->GetShape()->GetChildCount() && !touching; ++child)
                        touching = b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), child, body->GetTransform(), other->GetTransform());
                } else {
                    b2Manifold m;
                    bool aFirst = collide(*fa, body->GetTransform(), *fb, other->GetTransform(), m);
                    if (m.pointCount > 0) {
                        touching = true;
                        b2WorldManifold wm;
                        // The manifold is relative to the order collide() used, so transforms and
                        // radii follow that order. In the swapped case the description is b's view
                        // and is mirrored into a's.
                        if (aFirst) {
                            wm.Initialize(&m, body->GetTransform(), fa->GetShape()->m_radius, other->GetTransform(), fb->GetShape()->m_radius);
                            seen = describeContact(wm, m.pointCount, *body, *other);
                        } else {
                            wm.Initialize(&m, other->GetTransform(), fb->GetShape()->m_radius, body->GetTransform(), fa->GetShape()->m_radius);
                            seen = mirrored(describeContact(wm, m.pointCount, *other, *body));
                        }
                    }
                }
                if (!touching) continue;
                const std::uint64_t ia = ca->id(), ib = cb->id();
                // The smaller id comes first, so ids 7 and 3 give {3, 7} from either side. Further
                // touching shapes of the same two colliders repeat the key and are dropped, which
                // leaves one begin to match the single end sent later.
                const std::pair<std::uint64_t, std::uint64_t> key{std::min(ia, ib), std::max(ia, ib)};
                if (!now.insert(key).second) continue;
                if (!stillPairs_.count(key)) {
                    ContactEvent e = eventFor(fa, fb, true);
                    e.trigger = trigger;
                    e.forA = seen;
                    begins.emplace(key, std::move(e));
                }
            }
        }
    }
    for (const auto& key : stillPairs_) {
        if (now.count(key)) continue;
        ContactEvent e;
        e.begin = false;
        e.idA = key.first;
        e.idB = key.second;
        queue(std::move(e)); // the pair record knows both colliders
    }
    // The ends were queued first, and the map yields the begins by collider id, so their order
    // does not depend on Box2D's body list or on addresses.
    for (auto& [key, e] : begins) queue(std::move(e));
    stillPairs_ = std::move(now);
}

void PhysicsWorld::sweepTriggers(const std::vector<std::pair<b2Body*, b2Vec2>>& before) {
    // A fast body can cross a thin trigger between two steps and never overlap it at a step's
    // end: its path is checked, and a trigger it crossed reports an enter and an exit at once.
    for (const auto& [body, from] : before) {
        b2Vec2 to = body->GetPosition();
        // 1e-8 square metres means a move shorter than 0.0001 m, which is skipped; a body without
        // shapes has nothing to test with.
        if (b2DistanceSquared(from, to) < 1e-8f || !body->GetFixtureList()) continue;
        struct Sweep : b2RayCastCallback {
            std::vector<b2Fixture*> found;
            float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
                if (f->IsSensor()) found.push_back(f);
                return 1.0f;
            }
        } sweep;
        core_->world.RayCast(&sweep, from, to);
        b2Fixture* mine = body->GetFixtureList();
        for (b2Fixture* f : sweep.found) {
            if (f->GetBody() == body || !layersTouch(*mine, *f)) continue;
            bool touching = false;
            for (b2ContactEdge* ce = body->GetContactList(); ce && !touching; ce = ce->next)
                touching = ce->contact->IsTouching() && (ce->contact->GetFixtureA() == f || ce->contact->GetFixtureB() == f);
            // Still overlapping at the end: Box2D reports it at the next step.
            for (int child = 0; child < f->GetShape()->GetChildCount() && !touching; ++child)
                touching = b2TestOverlap(mine->GetShape(), 0, f->GetShape(), child, body->GetTransform(), f->GetBody()->GetTransform());
            if (touching) continue;
            // Both events reach the same delivery: for a pair not yet touching, the count goes
            // from 0 to 1 and back, so Enter and Exit run and no Stay.
            queue(eventFor(mine, f, true));
            queue(eventFor(mine, f, false));
        }
    }
}

void PhysicsWorld::fixedStep(float dt) {
    // Must come before the start positions are noted, or a teleport by code would be swept as if
    // the body had flown that path.
    syncBeforeStep();
    std::vector<std::pair<b2Body*, b2Vec2>> fast;
    for (b2Body* b = core_->world.GetBodyList(); b; b = b->GetNext())
        if (b->IsBullet() && b->IsEnabled() && b->IsAwake() && b->GetType() == b2_dynamicBody) fast.emplace_back(b, b->GetPosition());
    // 8 and 3 are Box2D's velocity and position iterations. With dt at 0 the world stands still,
    // but moved transforms, overlaps and queued events are still handled.
    if (dt > 0.0f) core_->world.Step(dt, 8, 3);
    sweepTriggers(fast);
    syncAfterStep();
    findStillContacts();
    // Counted before delivery, so a pair that begins at step 42 gets bornStep 42 and its first
    // Stay at step 43.
    ++steps_;
    deliver();
}

namespace {

template <typename Fn> void toComponents(Collider& self, Fn fn) {
    SceneObject& o = self.object();
    // Objects that are inactive or outside a scene get no hooks. This is asked again for each
    // event, so a hook that deactivates an object cuts off the later ones.
    if (!o.activeInHierarchy() || !o.scene()) return;
    auto list = o.components(); // hooks may add or remove components
    for (auto& c : list) fn(*c);
}

enum class Hook { Enter, Stay, Exit };

void triggerBoth(Hook h, Collider& a, Collider& b) {
    auto call = [h](Collider& self, Collider& other) {
        toComponents(self, [&](Component& c) {
            if (h == Hook::Enter) c.onTriggerEnter(other);
            else if (h == Hook::Stay) c.onTriggerStay(other);
            else c.onTriggerExit(other);
        });
    };
    call(a, b);
    call(b, a);
}

} // namespace

void PhysicsWorld::deliver() {
    // Hooks may cause new events, for example by destroying a body. Taking the queue first leaves
    // those for the next delivery and keeps the loop from running over a growing vector. A
    // moved-from vector has no guaranteed content, hence the clear.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) {
        // pairs_ is keyed with the smaller id first. Ids 9 and 4 are swapped to 4 and 9, and the
        // collision is mirrored with them so that forA still describes what a sees.
        if (e.idA > e.idB) {
            std::swap(e.idA, e.idB);
            std::swap(e.a, e.b);
            e.forA = mirrored(e.forA);
        }
        auto key = std::make_pair(e.idA, e.idB);
        if (e.begin) {
            // A new key starts with count 0. Further shape contacts of the same colliders raise
            // the count without a second Enter; Box2D's contacts and the overlaps from
            // findStillContacts() share it.
            Pair& p = pairs_[key];
            if (p.count++ > 0) continue;
            p.a = e.a;
            p.b = e.b;
            p.trigger = e.trigger;
            p.bornStep = steps_;
            auto ca = std::static_pointer_cast<Collider>(e.a.lock());
            auto cb = std::static_pointer_cast<Collider>(e.b.lock());
            // A collider that died since the event was queued gets no hooks; its record is erased
            // by the loop over pairs_ below.
            if (!ca || !cb) continue;
            if (e.trigger) {
                triggerBoth(Hook::Enter, *ca, *cb);
            } else {
                Collision forA = e.forA;
                forA.collider = cb.get();
                forA.otherCollider = ca.get();
                Collision forB = mirrored(e.forA);
                forB.collider = ca.get();
                forB.otherCollider = cb.get();
                toComponents(*ca, [&](Component& c) { c.onCollisionEnter(forA); });
                toComponents(*cb, [&](Component& c) { c.onCollisionEnter(forB); });
            }
        } else {
            auto it = pairs_.find(key);
            if (it == pairs_.end()) continue;
            if (--it->second.count > 0) continue;
            // Copied and erased before the hooks run, so they meet a map that no longer holds the
            // ended pair. Only trigger pairs have an Exit hook called; a solid pair ends without
            // one.
            Pair p = it->second;
            pairs_.erase(it);
            auto ca = std::static_pointer_cast<Collider>(p.a.lock());
            auto cb = std::static_pointer_cast<Collider>(p.b.lock());
            if (p.trigger && ca && cb) triggerBoth(Hook::Exit, *ca, *cb);
        }
    }
    // Stay for trigger pairs that touched before this step.
    std::vector<std::pair<std::weak_ptr<Component>, std::weak_ptr<Component>>> staying;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.expired() || it->second.b.expired()) { it = pairs_.erase(it); continue; }
        if (it->second.trigger && it->second.bornStep < steps_) staying.emplace_back(it->second.a, it->second.b);
        ++it;
    }
    // The pairs were gathered first as weak pointers, so if a Stay hook destroys a collider, later
    // pairs with it are skipped.
    for (auto& [wa, wb] : staying) {
        auto ca = std::static_pointer_cast<Collider>(wa.lock());
        auto cb = std::static_pointer_cast<Collider>(wb.lock());
        if (ca && cb) triggerBoth(Hook::Stay, *ca, *cb);
    }
}

// ---- queries ----

bool PhysicsWorld::passes(const b2Fixture& f, const QueryFilter& filter) const {
    Collider* c = colliderOf(&f);
    if (!c) return false;
    if (!filter.mask.contains(c->object().layer())) return false;
    bool triggers = filter.triggers < 0 ? settings_.queriesHitTriggers : filter.triggers > 0;
    if (f.IsSensor() && !triggers) return false;
    if (filter.ignore && c->object().isChildOf(*filter.ignore)) return false;
    return true;
}

void PhysicsWorld::collectHits(Vec2 origin, Vec2 end, const QueryFilter& filter, bool firstOnly,
                               std::vector<RaycastHit2D>& out) {
    b2World& w = core_->world;
    Vec2 d = end - origin;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    Vec2 dir = length > 1e-6f ? d / length : Vec2{0.0f, 0.0f};
    const b2Vec2 o = toMeters(origin);
    // Box2D's ray cast does not report a polygon or circle that already contains the start, so
    // those are found with a point test first.
    if (filter.startInside) {
        struct Inside : b2QueryCallback {
            b2Vec2 p;
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
                if (f->TestPoint(p)) found.push_back(f);
                return true;
            }
        } q;
        q.p = o;
        b2AABB box{o - b2Vec2(0.001f, 0.001f), o + b2Vec2(0.001f, 0.001f)};
        w.QueryAABB(&q, box);
        for (b2Fixture* f : q.found) {
            if (!passes(*f, filter)) continue;
            RaycastHit2D h;
            h.collider = colliderOf(f);
            h.point = origin;
            h.normal = -dir;
            out.push_back(h);
            if (firstOnly) return;
        }
    }
    // Box2D must not be given a ray without length. Point queries end here.
    if (length <= 1e-6f) return;
    struct Ray : b2RayCastCallback {
        PhysicsWorld* self;
        const QueryFilter* filter;
        bool firstOnly;
        std::vector<std::pair<b2Fixture*, b2RayCastOutput>> hits;
        b2Vec2 p1, p2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            (void)point;
            // -1 tells Box2D to go on as if the shape were not there. Below, returning the
            // fraction shortens the ray to this hit, so later reports cannot be farther away; 1
            // leaves it whole.
            if (!self->passes(*f, *filter)) return -1.0f;
            b2RayCastOutput r;
            r.normal = normal;
            r.fraction = fraction;
            hits.emplace_back(f, r);
            return firstOnly ? fraction : 1.0f;
        }
    } ray;
    ray.self = this;
    ray.filter = &filter;
    ray.firstOnly = firstOnly;
    w.RayCast(&ray, o, toMeters(end));
    // Reports come in tree order, not by distance, and even a first-only cast can have stored
    // several hits on its way to the nearest.
    std::sort(ray.hits.begin(), ray.hits.end(), [](auto& a, auto& b) { return a.second.fraction < b.second.fraction; });
    for (auto& [f, r] : ray.hits) {
        RaycastHit2D h;
        h.collider = colliderOf(f);
        h.fraction = r.fraction;
        // The fraction is the same in metres and world units: 0.25 of a 200 unit segment is 50
        // units.
        h.distance = r.fraction * length;
        h.point = origin + dir * h.distance;
        h.normal = {r.normal.x, r.normal.y};
        out.push_back(h);
        if (firstOnly) return;
    }
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    float l = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // The direction is scaled to length 1, so distance counts in world units: (3, 4) with distance
    // 10 ends at an offset of (6, 8). A zero direction or a negative distance leaves a single
    // point, which can only hit colliders around the origin.
    Vec2 dir = l > 1e-12f ? direction / l : Vec2{};
    return linecast(origin, origin + dir * std::max(0.0f, distance), filter);
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    float l = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    Vec2 dir = l > 1e-12f ? direction / l : Vec2{};
    std::vector<RaycastHit2D> out;
    collectHits(origin, origin + dir * std::max(0.0f, distance), filter, false, out);
    return out;
}

RaycastHit2D PhysicsWorld::linecast(Vec2 start, Vec2 end, const QueryFilter& filter) {
    std::vector<RaycastHit2D> out;
    collectHits(start, end, filter, true, out);
    return out.empty() ? RaycastHit2D{} : out.front();
}

int PhysicsWorld::linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> results, const QueryFilter& filter) {
    std::vector<RaycastHit2D> out;
    collectHits(start, end, filter, false, out);
    // With more hits than room the nearest are kept; an empty span gives 0.
    std::size_t n = std::min(out.size(), results.size());
    std::copy_n(out.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 p, const QueryFilter& filter) {
    std::vector<RaycastHit2D> out;
    QueryFilter f = filter;
    // Forced on because a segment of no length yields only the colliders around its start,
    // whatever the caller's filter says.
    f.startInside = true;
    collectHits(p, p, f, false, out);
    std::vector<Collider*> cs;
    for (auto& h : out) cs.push_back(h.collider);
    return cs;
}

} // namespace engine::physics
