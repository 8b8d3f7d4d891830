/*
 * Drives a particle emitter frame by frame and checks motion, expiry, emission limits and the
 * drawn pixels. Particles come either from explicit emit calls or from the emitter's own burst and
 * rate, and both feed the one list the tests inspect. A tick is 1/30 of a second, and the expected
 * numbers depend on it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ParticleEmitter.h"

namespace {

using engine::render::Particle;
using engine::render::ParticleEmitter;

class Particles : public hbtest::RenderFixture {
protected:
    ParticleEmitter& emitter(engine::Vec3 at = {0, 0, 0}) {
        auto& o = engine().createObject("Blood");
        o.transform().setPosition(at);
        auto* e = o.addComponent<ParticleEmitter>();
        // Gravity and fading are off by default here, so speeds and colours stay exactly as
        // emitted unless a test turns them on.
        e->gravity = 0.0f;
        e->fadeOut = false;
        return *e;
    }
};

TEST_F(Particles, EmittedParticlesMoveFallAndExpireWithTheirLifetime) {
    auto& e = emitter({5, 5, 0});
    e.gravity = 300.0f;
    Particle p;
    p.velocity = {30, 0, 0};
    p.lifetime = 0.5f;
    // Positions are in world space: the emitter also stands at (5, 5), yet the particle is
    // expected near 5, not 10.
    p.position = {5, 5, 0};
    for (int i = 0; i < 30; ++i) e.emit(p); // one death's blood
    ASSERT_EQ(e.particles().size(), 30u);
    tick();
    const Particle& q = e.particles().front();
    // One tick moves it 30 / 30 = 1 unit, and gravity adds 300 / 30 = 10 of downward speed.
    EXPECT_NEAR(q.position.x, 6.0f, 1e-3);
    EXPECT_NEAR(q.velocity.y, -10.0f, 1e-3);
    EXPECT_LT(q.position.y, 5.0f);
    ticks(13); // 0.467 s
    EXPECT_EQ(e.particles().size(), 30u);
    // Sixteen ticks make 0.533 s. Stopping at fifteen would land on the 0.5 s lifetime itself,
    // where rounding decides.
    ticks(2);
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(Particles, TheStartSettingsBurstAndTheCapKeepsTheNewest) {
    auto& e = emitter();
    e.startLifetime = 2.0f;
    e.startColor = engine::Rgba{0, 1, 0, 1};
    e.burst = 12;
    e.maxParticles = 10;
    tick(); // the burst comes at the first frame
    ASSERT_EQ(e.particles().size(), 10u);
    for (const Particle& p : e.particles()) {
        EXPECT_EQ(p.color, e.startColor);
        EXPECT_FLOAT_EQ(p.lifetime, 2.0f);
        float speed = p.velocity.xy().length();
        EXPECT_GE(speed, e.startSpeedMin - 1e-3f);
        EXPECT_LE(speed, e.startSpeedMax + 1e-3f);
    }
    e.clear();
    e.rate = 60.0f; // two a frame at 30 frames a second
    ticks(3);
    // Three frames of two, with no second burst; the four emitted next bring the list exactly to
    // its cap of 10.
    EXPECT_EQ(e.particles().size(), 6u);
    EXPECT_TRUE(e.callMethod("emit", 4));
    EXPECT_EQ(e.particles().size(), 10u);
}

TEST_F(Particles, AreDrawnAsSquaresOfTheirColourAtTheirPlace) {
    addCamera(engine::Rgba::black());
    auto& e = emitter();
    Particle p;
    p.position = {40, -20, 0};
    p.size = 4;
    p.color = engine::Rgba{1.5f, 0.5f, 0, 1}; // over-bright: clamped
    e.emit(p);
    drawNow();
    EXPECT_EQ(at(targetX(40), targetY(-20)), 0xff8000ffu);
    EXPECT_EQ(at(targetX(40) - 1, targetY(-20) - 1), 0xff8000ffu);
    // Three pixels to the right lies outside a square 4 wide centred on the particle, so the black
    // background shows.
    EXPECT_EQ(at(targetX(40) + 3, targetY(-20)), 0x000000ffu);
}

} // namespace
