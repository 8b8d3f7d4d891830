#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "GameFixture.h"
#include "engine/anim/AnimationController.h"
#include "engine/render/SpriteSheet.h"

namespace {

using engine::anim::AnimationController;
using engine::render::PixelRect;
using engine::render::SpriteSheet;

class CombatArt : public hbtest::GameFixture {
protected:
    std::shared_ptr<AnimationController> controller(const std::string& path) {
        auto c = engine().resources().load<AnimationController>(path);
        EXPECT_TRUE(c.ok()) << path << ": " << (c.ok() ? "" : c.error().describe());
        return c.ok() ? c.value() : nullptr;
    }
    std::shared_ptr<SpriteSheet> sheet(const std::string& path) {
        auto s = engine().resources().load<SpriteSheet>(path);
        EXPECT_TRUE(s.ok()) << path << ": " << (s.ok() ? "" : s.error().describe());
        return s.ok() ? s.value() : nullptr;
    }
};

bool opaque(std::uint32_t rgba) { return (rgba & 0xffu) != 0; }

bool blank(const SpriteSheet& s, const PixelRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (opaque(s.pixel(x, y))) return false;
    return true;
}

// The walkers, portals, weapons and effects play these states by name: a misspelt state
// leaves an enemy frozen, and a looping blast never goes away.
TEST_F(CombatArt, ControllersHaveTheStatesTheGamePlays) {
    struct Case {
        const char* controller;
        const char* state;
        bool loop;
    };
    const Case cases[] = {
        {"Animations/Enemies/Flea", "Walk", true},
        {"Animations/Enemies/Worm", "Walk", true},
        {"Animations/Enemies/RedWorm", "Walk", true},
        {"Animations/Enemies/BigBug", "Walk", true},
        {"Animations/Enemies/Spider", "Spider", true},
        {"Animations/Enemies/Spider", "SpiderJump", true},
        {"Animations/Enemies/Scorpion", "ScorpionWalk", true},
        {"Animations/Enemies/Scorpion", "ScorpionAttack", true},
        {"Animations/Enemies/Portal", "Open", true},
        {"Animations/Enemies/Arrival", "Flash", false},
        {"Animations/Weapons/Muzzle", "Idle", true},
        {"Animations/Weapons/Muzzle", "Flash", false},
        {"Animations/Pickups/Capsule", "Idle", true},
        {"Animations/Pickups/Orb", "Idle", true},
        {"Animations/Projectiles/Flame", "Burn", true},
        {"Animations/Effects/Explosion", "Boom", false},
        {"Animations/Effects/SmallExplosion", "Boom", false},
        {"Animations/Effects/EnemyExplosion", "Boom", false},
        {"Animations/Effects/CapsuleDrop", "Boom", false},
        {"Animations/Effects/Impact", "Hit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.state);
        auto ctl = controller(c.controller);
        ASSERT_NE(ctl, nullptr);
        const auto* state = ctl->state(c.state);
        ASSERT_NE(state, nullptr);
        EXPECT_FALSE(state->frames.empty());
        EXPECT_EQ(state->loop, c.loop);
    }
    // The muzzle rests on its empty frame until the first shot.
    EXPECT_EQ(controller("Animations/Weapons/Muzzle")->defaultState(), "Idle");
}

// A one-shot effect holds its last frame until its pool takes it back, which may be later
// than the art runs: between shots the muzzle shows nothing, and every flash and blast ends empty.
TEST_F(CombatArt, OneShotEffectsEndOnAnEmptyFrame) {
    auto muzzle = sheet("Sprites/Weapons/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const auto* idle = muzzle->state("Idle");
    ASSERT_NE(idle, nullptr);
    for (int i = 0; i < idle->frameCount; ++i) EXPECT_TRUE(blank(*muzzle, muzzle->frame(idle->firstFrame + i).rect));

    const std::pair<const char*, const char*> flashes[] = {
        {"Sprites/Weapons/Muzzle", "Flash"},
        {"Sprites/Enemies/Arrival", "Flash"},
        {"Sprites/Effects/Impact", "Hit"},
        {"Sprites/Effects/Explosion", "Boom"},
        {"Sprites/Effects/SmallExplosion", "Boom"},
        {"Sprites/Effects/EnemyExplosion", "Boom"},
        {"Sprites/Effects/CapsuleDrop", "Boom"},
    };
    for (const auto& [path, name] : flashes) {
        SCOPED_TRACE(path);
        auto s = sheet(path);
        ASSERT_NE(s, nullptr);
        const auto* st = s->state(name);
        ASSERT_NE(st, nullptr);
        ASSERT_GE(st->frameCount, 2);
        EXPECT_FALSE(blank(*s, s->frame(st->firstFrame).rect));
        EXPECT_TRUE(blank(*s, s->frame(st->firstFrame + st->frameCount - 1).rect));
    }
}

// The laser lays its segments 12 units apart; each segment must be that wide and its bolt
// must leave and enter at the same height in every frame, or the beam breaks into dashes.
TEST_F(CombatArt, LaserSegmentsJoinIntoOneBeam) {
    auto laser = sheet("Sprites/Projectiles/Laser");
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->frameWidth(), 12);
    for (std::size_t f = 0; f < laser->frames().size(); ++f) {
        SCOPED_TRACE(f);
        const auto& r = laser->frames()[f].rect;
        bool joined = false;
        for (int y = 0; y < r.h; ++y)
            joined = joined || (opaque(laser->pixel(r.x, r.y + y)) && opaque(laser->pixel(r.x + r.w - 1, r.y + y)));
        EXPECT_TRUE(joined);
    }
}

} // namespace
