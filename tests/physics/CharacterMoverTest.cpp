#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"
#include "platform/CharacterMover2D.h"

using engine::Vec3;
using engine::physics::RaycastHit2D;
using platform::CharacterMover2D;

// The hero (16 x 24, centre at its position) in the test arena: floor top y = 12, ceiling
// y = 108, walls x = 12 and x = 228, a ledge x 36..96 with its top at y = 60.
class CharacterMover : public hbtest::PhysicsFixture {
protected:
    void SetUp() override {
        spawn("Arena", 0, 120);
        hero_ = &spawn("Hero", 150, 40);
        mover_ = hero_->getComponent<CharacterMover2D>();
        hitsSub_ = mover_->collisionEvent.subscribe([this](const RaycastHit2D& h) { hits.push_back(h); });
        step();
    }
    Vec3 pos() const { return hero_->transform().position(); }
    // One 1/60 s step of falling under gravity plus a sideways speed, like the character's own.
    void fall(float vx) {
        Vec3 v = mover_->velocity;
        v.x = vx;
        v.y -= 240.0f / 60.0f;
        mover_->move(v / 60.0f);
        step();
    }

    engine::SceneObject* hero_ = nullptr;
    CharacterMover2D* mover_ = nullptr;
    std::vector<RaycastHit2D> hits;
    engine::Subscription hitsSub_;
};

TEST_F(CharacterMover, StopsOnTheFloorGroundedWithAnUpwardNormal) {
    mover_->move({0, -100, 0}); // much further than the gap: no tunnelling
    EXPECT_NEAR(pos().y, 12.0f + 12.0f, 1e-3f);
    EXPECT_TRUE(mover_->isGrounded());
    EXPECT_FALSE(mover_->topCollision());
    ASSERT_FALSE(hits.empty());
    for (const auto& h : hits) {
        EXPECT_FLOAT_EQ(h.normal.y, 1.0f);
        EXPECT_EQ(h.collider->object().name(), "Arena(Clone)");
        EXPECT_NEAR(h.point.y, 12.0f, 1e-3f);
    }
    hits.clear();
    mover_->move({0, -1, 0}); // standing: stays put and stays grounded
    EXPECT_NEAR(pos().y, 24.0f, 1e-3f);
    EXPECT_TRUE(mover_->isGrounded());
}

TEST_F(CharacterMover, WallFlagsAndNormalsOnEachSide) {
    struct Case { float dx; float expectX; bool left; float normalX; };
    const Case cases[] = {
        {300, 228.0f - 8.0f, false, -1.0f},
        {-300, 12.0f + 8.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        hero_->transform().setPosition({150, 80, 0});
        hits.clear();
        mover_->move({c.dx, 0, 0});
        EXPECT_NEAR(pos().x, c.expectX, 1e-3f);
        EXPECT_EQ(mover_->wallHitLeft(), c.left);
        EXPECT_EQ(mover_->wallHitRight(), !c.left);
        EXPECT_FALSE(mover_->isGrounded());
        ASSERT_FALSE(hits.empty());
        for (const auto& h : hits) EXPECT_FLOAT_EQ(h.normal.x, c.normalX);
    }
}

TEST_F(CharacterMover, VelocityIsTheDisplacementMadeOverTheFrameTime) {
    hero_->transform().setPosition({150, 80, 0});
    mover_->velocity = {0, 0, 0};
    tick(1.0f / 30.0f);
    // Outside a fixed step the frame time is the frame's: 1/30 s.
    mover_->move({3, -1, 0});
    EXPECT_NEAR(mover_->velocity.x, 90.0f, 1e-3f);
    EXPECT_NEAR(mover_->velocity.y, -30.0f, 1e-3f);
    // Blocked: only what was actually made counts.
    mover_->move({300, 0, 0});
    EXPECT_NEAR(mover_->velocity.x, (220.0f - 153.0f) * 30.0f, 1e-2f);
    // Written between moves, it stays until the next one.
    mover_->velocity = {5, 6, 0};
    tick();
    EXPECT_EQ(mover_->velocity, (Vec3{5, 6, 0}));
}

TEST_F(CharacterMover, WalksOffALedgeAndFalls) {
    hero_->transform().setPosition({80, 73, 0});
    for (int i = 0; i < 10; ++i) fall(0);
    EXPECT_TRUE(mover_->isGrounded());
    EXPECT_NEAR(pos().y, 72.0f, 1e-3f);
    int airborneAt = -1;
    for (int i = 0; i < 60 && airborneAt < 0; ++i) {
        fall(60); // 1 px per step to the right
        if (!mover_->isGrounded()) airborneAt = i;
    }
    ASSERT_GE(airborneAt, 0);
    EXPECT_GT(pos().x, 96.0f + 8.0f - 1.5f); // left the ledge only once past its edge
    for (int i = 0; i < 120; ++i) fall(0);
    EXPECT_TRUE(mover_->isGrounded());
    EXPECT_NEAR(pos().y, 24.0f, 1e-3f);
}

TEST_F(CharacterMover, HitsACeilingWithADownwardNormal) {
    hero_->transform().setPosition({150, 80, 0});
    mover_->move({0, 50, 0});
    EXPECT_TRUE(mover_->topCollision());
    EXPECT_FALSE(mover_->isGrounded());
    EXPECT_NEAR(pos().y, 108.0f - 12.0f, 1e-3f);
    ASSERT_FALSE(hits.empty());
    EXPECT_FLOAT_EQ(hits.back().normal.y, -1.0f);
}

TEST_F(CharacterMover, DiagonalMoveIntoACornerSetsBothFlags) {
    hero_->transform().setPosition({200, 40, 0});
    mover_->move({100, -100, 0});
    EXPECT_TRUE(mover_->wallHitRight());
    EXPECT_TRUE(mover_->isGrounded());
    EXPECT_NEAR(pos().x, 220.0f, 1e-3f);
    EXPECT_NEAR(pos().y, 24.0f, 1e-3f);
}

TEST_F(CharacterMover, StandsOnAFallingCrumblingPlatform) {
    auto& platform = spawn("Platform", 150, 60); // top at y = 63
    auto* rb = platform.getComponent<engine::physics::Rigidbody2D>();
    hero_->transform().setPosition({150, 80, 0});
    for (int i = 0; i < 20; ++i) fall(0);
    EXPECT_TRUE(mover_->isGrounded());
    EXPECT_NEAR(pos().y, 63.0f + 12.0f, 1e-3f);
    EXPECT_FALSE(rb->isAwake());
    rb->wakeUp();
    rb->setVelocity({0, -40}); // sinking steadily, as it crumbles
    int grounded = 0;
    for (int i = 0; i < 30; ++i) {
        fall(0);
        float top = platform.transform().position().y + 3.0f;
        EXPECT_GE(pos().y - 12.0f, top - 1e-3f) << "fell into the platform at step " << i;
        grounded += mover_->isGrounded() ? 1 : 0;
    }
    EXPECT_LT(platform.transform().position().y, 45.0f);
    EXPECT_LT(pos().y, 63.0f); // rode it down
    EXPECT_GT(grounded, 5); // it lands again and again as it catches up
}

TEST_F(CharacterMover, ConfiguredFromItsTemplate) {
    EXPECT_EQ(mover_->platformMask, engine::Layers::table().mask({"Ground"}));
    EXPECT_EQ(mover_->verticalRays, 3);
    EXPECT_FLOAT_EQ(mover_->skinWidth, 0.5f);
}
