// Cost of the physics bridge against bare Box2D on the same scene: a step of 200 dynamic
// bodies in a tile arena, and 10,000 ray casts. Compare each "Ours" line with its "Box2D" line.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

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
            auto& o = engine->createObject("Ball");
            engine::Vec2 p = bodyStart(i);
            o.transform().setPosition({p.x, p.y, 0});
            auto* rb = o.addComponent<Rigidbody2D>();
            rb->bounciness = 0.5f;
            o.addComponent<CircleCollider2D>()->radius = 3.0f;
            rb->body()->SetSleepingAllowed(false); // measure moving bodies, not sleeping ones
        }
    }
};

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
            c.m_radius = toMeters(3.0f);
            b2FixtureDef fd;
            fd.shape = &c;
            fd.density = 1.0f;
            fd.restitution = 0.5f;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
    }
};

void BM_StepOurs(benchmark::State& state) {
    OurScene s;
    for (auto _ : state) s.world->fixedStep(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * bodyCount);
}
BENCHMARK(BM_StepOurs);

void BM_StepBox2D(benchmark::State& state) {
    BareScene s;
    for (auto _ : state) s.world.Step(1.0f / 60.0f, 8, 3);
    state.SetItemsProcessed(state.iterations() * bodyCount);
}
BENCHMARK(BM_StepBox2D);

void BM_RaycastsOurs(benchmark::State& state) {
    OurScene s;
    s.world->fixedStep(1.0f / 60.0f);
    auto jobs = rays();
    for (auto _ : state) {
        int hits = 0;
        for (const auto& j : jobs) hits += Physics2D::raycast(j.origin, j.direction, 200.0f, engine::LayerMask::all()) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * rayCount);
}
BENCHMARK(BM_RaycastsOurs);

void BM_RaycastsBox2D(benchmark::State& state) {
    BareScene s;
    s.world.Step(1.0f / 60.0f, 8, 3);
    auto jobs = rays();
    struct Closest : b2RayCastCallback {
        b2Fixture* hit = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            hit = f;
            return fraction;
        }
    };
    for (auto _ : state) {
        int hits = 0;
        for (const auto& j : jobs) {
            Closest c;
            b2Vec2 a = toMeters(j.origin);
            b2Vec2 b = toMeters(j.origin + j.direction * 200.0f);
            s.world.RayCast(&c, a, b);
            hits += c.hit ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * rayCount);
}
BENCHMARK(BM_RaycastsBox2D);

} // namespace
