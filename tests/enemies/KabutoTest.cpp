#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "EnemyArena.h"
#include "enemies/Kabuto.h"
#include "enemies/KabutoLife.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "hud/ProgressSlider.h"

namespace {

using hivebreak::Kabuto;
using State = Kabuto::States;

// The real beetle in the small arena (inside x 12..228, floor top at 12), with the mission
// playing and a gauge to fill.
class KabutoTest : public hbtest::EnemyArena {
protected:
    static constexpr float kStand = kFloorTop + 19.5f; // its centre when it stands on the floor

    KabutoTest() {
        manager->isGamePlaying = true;
        slider = engine().createObject("ProgressSlider").addComponent<hivebreak::ProgressSlider>();
    }

    // A beetle at `x` facing `direction` (+1 left, -1 right), out of its introduction.
    Kabuto& beetle(float x, float direction) {
        engine::SceneObject& o = *release("Prefabs/Enemies/Kabuto", {x, kStand});
        manager->activeEnemies += 1;
        Kabuto& k = *o.getComponent<Kabuto>();
        k.direction = direction;
        o.transform().setLocalScale({direction, 1.0f, 1.0f});
        return k;
    }
    void awake(const Kabuto& k) { seconds(k.introTime + 0.2f); }

    // Something tagged "Player" on the player's layer, as its sight rays see the character.
    engine::SceneObject& standIn(float x, float y = kFloorTop + 10.0f) {
        engine::SceneObject& p = player({x, y, 0});
        p.setLayer(engine::Layers::table().find("Player").value_or(0));
        auto* box = p.addComponent<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {10, 20};
        return p;
    }
    // Runs until the beetle is in `s` (at most `limit` seconds); false if it never gets there.
    bool until(const Kabuto& k, State s, float limit) {
        for (float t = 0; t < limit; t += 1.0f / 30.0f) {
            if (k.currentState() == s) return true;
            tick();
        }
        return k.currentState() == s;
    }
    static hivebreak::KabutoLife& life(const Kabuto& k) { return *k.getComponent<hivebreak::KabutoLife>(); }
    static float x(const Kabuto& k) { return k.transform().position().x; }
    // How often a clip was asked for so far (the headless device keeps every play).
    static int plays(const std::string& clip) {
        auto& device = static_cast<engine::audio::NullAudioDevice&>(engine::audio::AudioSystem::instance().device());
        int n = 0;
        for (const auto& p : device.played()) n += p.clip == clip;
        return n;
    }

    hivebreak::ProgressSlider* slider = nullptr;
};

TEST_F(KabutoTest, TheIntroductionHoldsItArmouredUntilItWalks) {
    Kabuto& k = beetle(120, 1);
    seconds(k.introTime - 0.5f);
    EXPECT_FALSE(k.isWalking);
    EXPECT_TRUE(life(k).isProtected);
    EXPECT_NEAR(x(k), 120.0f, 0.5f) << "it stands through the introduction";
    seconds(0.7f);
    EXPECT_TRUE(k.isWalking);
    EXPECT_EQ(k.currentState(), State::Walk);
    const float before = x(k);
    seconds(0.5f);
    EXPECT_LT(x(k), before) << "it walks the way it faces";
}

// It sees only ahead, and an enemy in the way hides the player behind it.
TEST_F(KabutoTest, ItChargesOnlyAPlayerItSeesAhead) {
    struct Case { const char* what; float playerX; bool enemyBetween; bool charged; };
    for (const Case c : {Case{"ahead", 60, false, true}, Case{"behind", 215, false, false},
                         Case{"behind an enemy", 60, true, false}}) {
        SCOPED_TRACE(c.what);
        Kabuto& k = beetle(160, 1);
        awake(k);
        engine::SceneObject& p = standIn(c.playerX);
        engine::SceneObject* screen = nullptr;
        if (c.enemyBetween) {
            screen = &standIn(100);
            screen->setTag("Enemy");
        }
        seconds(1.0f);
        EXPECT_EQ(k.currentState() == State::Ram, c.charged);
        EXPECT_EQ(k.isRamming, c.charged);
        p.remove();
        if (screen) screen->remove();
        k.object().remove();
        tick();
    }
}

// The whole round: run-up, charge into the wall, stun, volley, and the walk back.
TEST_F(KabutoTest, AChargeIntoAWallStunsItThenItThrowsAndTurns) {
    Kabuto& k = beetle(170, 1);
    awake(k);
    engine::SceneObject& p = standIn(70);
    ASSERT_TRUE(until(k, State::Ram, 1.0f));
    EXPECT_TRUE(life(k).isProtected);
    const float start = x(k);
    seconds(k.ramPreparingTime - 0.3f);
    EXPECT_NEAR(x(k), start, 1.0f) << "the run-up stands still";
    p.remove();
    EXPECT_EQ(plays("WallRam"), 0);
    ASSERT_TRUE(until(k, State::Stunned, 3.0f));
    EXPECT_LT(x(k) - 27.0f, 20.0f) << "stunned against the left wall";
    EXPECT_EQ(plays("WallRam"), 1);
    EXPECT_FALSE(life(k).isProtected);
    seconds(k.stunnedTime - 0.2f);
    EXPECT_EQ(k.currentState(), State::Stunned);
    ASSERT_TRUE(until(k, State::Attack, 0.5f));
    EXPECT_FALSE(life(k).isProtected);
    ASSERT_TRUE(until(k, State::Walk, 4.0f));
    EXPECT_EQ(plays("WallRam"), 1) << "pressed to the wall while dazed, it is not stunned again";
    EXPECT_EQ(plays("BossShoot"), 7);
    EXPECT_EQ(k.direction, -1.0f) << "turned round after the volley";
    EXPECT_TRUE(k.isWalking);
    EXPECT_FALSE(k.isRamming);
    EXPECT_TRUE(life(k).isProtected);
}

TEST_F(KabutoTest, AChargeThatRunsOutWalksOnTheSameWay) {
    Kabuto& k = beetle(40, -1);
    k.ramTime = 0.3f;
    awake(k);
    engine::SceneObject& p = standIn(200);
    ASSERT_TRUE(until(k, State::Ram, 1.0f));
    p.remove();
    seconds(k.ramPreparingTime + 0.1f);
    EXPECT_EQ(k.currentState(), State::Ram);
    ASSERT_TRUE(until(k, State::Walk, 1.0f));
    EXPECT_EQ(k.direction, -1.0f);
    EXPECT_TRUE(k.isWalking);
    EXPECT_FALSE(k.isRamming);
    EXPECT_EQ(k.currentSpeed, k.runSpeed);
}

TEST_F(KabutoTest, WalkingIntoAWallItDoesNotSeeTurnsItRound) {
    Kabuto& k = beetle(60, 1);
    k.wallCheckDistance = 1; // blind to walls: only the bump turns it
    awake(k);
    ASSERT_TRUE(until(k, State::Walk, 0.1f));
    for (int i = 0; i < 90 && k.direction > 0.0f; ++i) tick();
    EXPECT_EQ(k.direction, -1.0f);
    EXPECT_EQ(k.transform().localScale().x, -1.0f);
    EXPECT_EQ(k.currentState(), State::Walk);
    const float turnedAt = x(k);
    seconds(0.5f);
    EXPECT_GT(x(k), turnedAt);
}

// In front of a wall it throws seven bombs back over its shell, each farther and higher than
// the last until the ranges start again.
TEST_F(KabutoTest, AVolleyThrowsSevenBombsWithWrappingImpulses) {
    Kabuto& k = beetle(64, 1);
    k.throwRangeX = {100, 200};
    k.throwRangeY = {110, 190};
    awake(k);
    ASSERT_TRUE(until(k, State::Attack, 2.0f));
    // A bomb is new when it was not in play the frame before (the pool hands out spent ones).
    std::vector<engine::Vec2> thrown;
    std::set<const engine::SceneObject*> flying;
    auto collect = [&] {
        std::set<const engine::SceneObject*> now;
        engine().forEachObject([&](engine::SceneObject& o) {
            if (!o.activeInHierarchy() || o.name().rfind("BeetleGrenade", 0) != 0) return true;
            now.insert(&o);
            if (!flying.count(&o)) thrown.push_back(o.getComponent<engine::physics::Rigidbody2D>()->velocity());
            return true;
        });
        flying = std::move(now);
    };
    collect();
    while (k.currentState() == State::Attack) {
        tick();
        collect();
    }
    const float xs[] = {100, 150, 200, 100, 150, 200, 100};
    const float ys[] = {110, 130, 150, 170, 190, 110, 130};
    ASSERT_EQ(thrown.size(), 7u);
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(thrown[i].x, xs[i], 0.5f) << "thrown behind it, to the right";
        EXPECT_NEAR(thrown[i].y, ys[i], 12.0f);
    }
}

TEST_F(KabutoTest, AVolleyAfterTheMissionStoppedThrowsNothing) {
    Kabuto& k = beetle(64, 1);
    awake(k);
    manager->isGamePlaying = false;
    ASSERT_TRUE(until(k, State::Attack, 2.0f));
    seconds(4.0f);
    EXPECT_EQ(k.currentState(), State::Attack) << "it stays where it stopped";
    int bombs = 0;
    engine().forEachObject([&](engine::SceneObject& o) {
        bombs += o.activeInHierarchy() && o.name().rfind("BeetleGrenade", 0) == 0;
        return true;
    });
    EXPECT_EQ(bombs, 0);
}

// Shots bounce off the shut shell; the dazed beetle takes them whole, the throwing one a share.
TEST_F(KabutoTest, DamageFollowsTheState) {
    Kabuto& k = beetle(170, 1);
    hivebreak::KabutoLife& l = life(k);
    awake(k);
    const float full = l.lifePoints;
    auto hit = [&](float expectedLoss, const char* where) {
        const float before = l.lifePoints;
        l.takeDamage(10.0f, 1);
        EXPECT_FLOAT_EQ(before - l.lifePoints, expectedLoss) << where;
    };
    hit(0.0f, "walking");
    l.isProtected = false; // the rule alone still spares the shut shell
    hit(0.0f, "walking, unprotected");
    engine::SceneObject& p = standIn(70);
    ASSERT_TRUE(until(k, State::Ram, 1.0f));
    hit(0.0f, "running up");
    p.remove();
    ASSERT_TRUE(until(k, State::Stunned, 4.0f));
    hit(10.0f, "stunned");
    ASSERT_TRUE(until(k, State::Attack, 4.0f));
    hit(10.0f * l.damageWhenIsAttacking, "throwing");
    EXPECT_LT(l.lifePoints, full);
}

TEST_F(KabutoTest, TheGaugeFollowsTheBeetlesLife) {
    Kabuto& k = beetle(170, 1);
    hivebreak::KabutoLife& l = life(k);
    awake(k);
    EXPECT_EQ(slider->boss.get(), &l);
    EXPECT_FLOAT_EQ(slider->initialLife, l.initialLifePoints);
    standIn(70);
    ASSERT_TRUE(until(k, State::Stunned, 5.0f));
    l.takeDamage(12.0f, 1);
    EXPECT_FLOAT_EQ(slider->boss->lifePoints, l.initialLifePoints - 12.0f);
}

TEST_F(KabutoTest, KillingTheBeetleClearsABossBattle) {
    manager->selectedMode = hivebreak::ChallengeManager::LevelMode::BossBattle;
    manager->goalKills = 1;
    Kabuto& k = beetle(170, 1);
    std::weak_ptr<engine::SceneObject> gone = k.object().weak_from_this();
    awake(k);
    standIn(70);
    ASSERT_TRUE(until(k, State::Stunned, 5.0f));
    life(k).takeDamage(1000.0f, 1);
    seconds(1.5f);
    EXPECT_TRUE(gone.expired()) << "blown apart and removed";
    EXPECT_EQ(manager->totalKills, 1);
    EXPECT_TRUE(manager->isGameDone);
    EXPECT_EQ(manager->result, hivebreak::ChallengeManager::ChallengeResult::cleared);
}

} // namespace
