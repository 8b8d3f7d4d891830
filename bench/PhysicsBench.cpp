// Cost of the physics bridge against bare Box2D on the same scene: steps of 200 dynamic bodies
// in a tile arena, and 10,000 ray casts. Compare each "Ours" line with its "Box2D" line.
//
// Both sides build the same Box2D scene (shapes, friction, restitution, mass, sleeping, step and
// iterations as the bridge sets them) and run the same number of steps, so they simulate the
// same thing: the "contacts" counters match, as do the "hits" of the ray casts. The stable
// figure is callgrind's inclusive instruction count of stepOurs / stepBox2D (one call is one
// step) and of castOurs / castBox2D (one call is 10,000 rays); see docs/physics.md.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider2D.h"
#include "engine/physics/TileMerge.h"
#include "engine/physics/Units.h"

namespace {

using namespace engine::physics;

constexpr int bodyCount = 200;
constexpr int rayCount = 10000;
constexpr float tile = 12.0f;
constexpr float stepTime = 1.0f / 60.0f;
// Ten seconds of play: the balls fall, bounce and settle in heaps.
constexpr int steps = 600;
constexpr float ballRadius = 3.0f;
constexpr float ballFriction = 0.4f;
constexpr float ballBounciness = 0.5f;
constexpr float ballMass = 1.0f;

// A 50 x 27 arena: a closed room with a few platforms.
std::vector<std::string> arenaRows() {
    std::vector<std::string> rows(27, std::string(50, '.'));
    for (int c = 0; c < 50; ++c) rows[0][static_cast<std::size_t>(c)] = rows[26][static_cast<std::size_t>(c)] = '#';
    for (auto& r : rows) r.front() = r.back() = '#';
    for (int c = 6; c < 18; ++c) rows[18][static_cast<std::size_t>(c)] = '#';
    for (int c = 32; c < 44; ++c) rows[18][static_cast<std::size_t>(c)] = '#';
    for (int c = 19; c < 31; ++c) rows[10][static_cast<std::size_t>(c)] = '#';
    return rows;
}

// The arena's top-left corner is (0, 324): the floor's top is y = 12.
const engine::Vec2 arenaOrigin{0.0f, 27 * tile};

engine::Vec2 bodyStart(int i) { return {30.0f + static_cast<float>(i % 20) * 28.0f, 40.0f + static_cast<float>(i / 20) * 26.0f}; }

struct RayJob {
    engine::Vec2 origin, direction;
};
std::vector<RayJob> rays() {
    engine::Random r(7);
    std::vector<RayJob> out;
    for (int i = 0; i < rayCount; ++i) {
        float a = r.range(0.0f, 6.2831853f);
        out.push_back({{r.range(20.0f, 580.0f), r.range(20.0f, 300.0f)}, {std::cos(a), std::sin(a)}});
    }
    return out;
}

struct OurScene {
    std::unique_ptr<engine::Engine> engine;
    PhysicsWorld* world = nullptr;
    OurScene() {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        engine = std::make_unique<engine::Engine>(config);
        world = PhysicsSetup::install(*engine).value();
        auto& arena = engine->createObject("Arena");
        arena.transform().setPosition({arenaOrigin.x, arenaOrigin.y, 0});
        arena.addComponent<TileMapCollider2D>()->setCells(gridFromRows(arenaRows(), "#"));
        for (int i = 0; i < bodyCount; ++i) {
            // Configured while switched off, as a template copy comes to life: the body and
            // its shape are made once, with these values.
            auto& o = engine->createObject("Ball");
            o.setActive(false);
            engine::Vec2 p = bodyStart(i);
            o.transform().setPosition({p.x, p.y, 0});
            auto* rb = o.addComponent<Rigidbody2D>();
            rb->friction = ballFriction;
            rb->bounciness = ballBounciness;
            rb->mass = ballMass;
            o.addComponent<CircleCollider2D>()->radius = ballRadius;
            o.setActive(true);
            rb->body()->SetSleepingAllowed(false); // measure moving bodies, not sleeping ones
        }
    }
    int contacts() { return world->box2d().GetContactCount(); }
};

// The same scene as the bridge builds it, straight on Box2D.
struct BareScene {
    b2World world{toMeters(engine::Vec2{0.0f, -240.0f})};
    BareScene() {
        b2BodyDef ground;
        ground.position = toMeters(arenaOrigin);
        b2Body* g = world.CreateBody(&ground);
        for (const CellRect& r : mergeSolidCells(gridFromRows(arenaRows(), "#"))) {
            float hw = static_cast<float>(r.width) * tile * 0.5f, hh = static_cast<float>(r.height) * tile * 0.5f;
            b2PolygonShape box;
            box.SetAsBox(toMeters(hw), toMeters(hh),
                         toMeters(engine::Vec2{static_cast<float>(r.col) * tile + hw, -static_cast<float>(r.row) * tile - hh}), 0.0f);
            g->CreateFixture(&box, 0.0f);
        }
        for (int i = 0; i < bodyCount; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = toMeters(bodyStart(i));
            def.allowSleep = false;
            b2Body* b = world.CreateBody(&def);
            b2CircleShape c;
            c.m_radius = toMeters(ballRadius);
            b2FixtureDef fd;
            fd.shape = &c;
            fd.density = 1.0f;
            fd.restitution = ballBounciness;
            fd.friction = ballFriction;
            b->CreateFixture(&fd);
            // The bridge keeps the shape's inertia and sets the body's mass in game units.
            b2MassData md;
            b->GetMassData(&md);
            md.I *= ballMass / md.mass;
            md.mass = ballMass;
            b->SetMassData(&md);
        }
    }
    int contacts() { return world.GetContactCount(); }
};

// One step each; kept out of line so that callgrind counts them apart.
[[gnu::noinline]] void stepOurs(PhysicsWorld& w) { w.fixedStep(stepTime); }
[[gnu::noinline]] void stepBox2D(b2World& w) { w.Step(stepTime, 8, 3); }

void BM_StepOurs(benchmark::State& state) {
    OurScene s;
    for (auto _ : state) stepOurs(*s.world);
    state.counters["contacts"] = s.contacts();
    state.SetItemsProcessed(state.iterations() * bodyCount);
}
BENCHMARK(BM_StepOurs)->Iterations(steps);

void BM_StepBox2D(benchmark::State& state) {
    BareScene s;
    for (auto _ : state) stepBox2D(s.world);
    state.counters["contacts"] = s.contacts();
    state.SetItemsProcessed(state.iterations() * bodyCount);
}
BENCHMARK(BM_StepBox2D)->Iterations(steps);

// The first collider each ray meets, a collider containing the ray's start counting as met
// at once: the question the game's ray casts answer.
[[gnu::noinline]] int castOurs(const std::vector<RayJob>& jobs) {
    int hits = 0;
    for (const auto& j : jobs) hits += Physics2D::raycast(j.origin, j.direction, 200.0f, engine::LayerMask::all()) ? 1 : 0;
    return hits;
}

[[gnu::noinline]] int castBox2D(b2World& world, const std::vector<RayJob>& jobs) {
    struct Inside : b2QueryCallback {
        b2Vec2 p;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            found = f->TestPoint(p);
            return !found;
        }
    };
    struct Closest : b2RayCastCallback {
        b2Fixture* hit = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            hit = f;
            return fraction;
        }
    };
    int hits = 0;
    for (const auto& j : jobs) {
        b2Vec2 a = toMeters(j.origin);
        Inside in;
        in.p = a;
        world.QueryAABB(&in, b2AABB{a, a});
        if (in.found) {
            ++hits;
            continue;
        }
        Closest c;
        world.RayCast(&c, a, toMeters(j.origin + j.direction * 200.0f));
        hits += c.hit ? 1 : 0;
    }
    return hits;
}

void BM_RaycastsOurs(benchmark::State& state) {
    OurScene s;
    for (int i = 0; i < steps; ++i) s.world->fixedStep(stepTime);
    auto jobs = rays();
    int hits = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hits = castOurs(jobs));
    state.counters["hits"] = hits;
    state.SetItemsProcessed(state.iterations() * rayCount);
}
BENCHMARK(BM_RaycastsOurs);

void BM_RaycastsBox2D(benchmark::State& state) {
    BareScene s;
    for (int i = 0; i < steps; ++i) s.world.Step(stepTime, 8, 3);
    auto jobs = rays();
    int hits = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hits = castBox2D(s.world, jobs));
    state.counters["hits"] = hits;
    state.SetItemsProcessed(state.iterations() * rayCount);
}
BENCHMARK(BM_RaycastsBox2D);

} // namespace
