/*
 * Tests the character's script in the walled arena: entrance, jumps, running, recoil, moonwalk,
 * shield, hits and exit. The tests call the script's actions directly or move trigger bodies onto
 * the character, step the simulation, then read back the script's fields, the mover, the animator,
 * the HUD and the floating texts. Input and physics meet in the step, so an action shows its
 * effect on position or pose after a tick. Thirty steps make a second, which turns the loops'
 * counts into times. Most cases need the manager's isGamePlaying flag, which the arena sets; a
 * test about the time before play clears it again.
 */
#include <cmath>

#include "effects/OrbScript.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "platform/Localizer.h"
#include "player/PlayerArena.h"
#include "progress/Settings.h"

namespace {

using hbtest::PlayerArena;
using hivebreak::PlayerScript;

TEST_F(PlayerArena, EveryCharacterTemplateLoadsAsAPlayerOnThePlayerLayer) {
    int doubleJumpers = 0;
    for (const char* name : {"Lillith", "Commando", "Robot", "Alien", "Colonel", "Scientist"}) {
        SCOPED_TRACE(name);
        // The checks read the template's own root, so no copy is spawned and no step is run.
        auto t = prefab(std::string("Prefabs/Characters/") + name);
        ASSERT_TRUE(t);
        const engine::SceneObject& root = t->root();
        EXPECT_TRUE(root.compareTag("Player"));
        EXPECT_EQ(root.layer(), 9);
        auto* p = root.getComponent<PlayerScript>();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->CharacterName, name) << "animation states are named after the character";
        EXPECT_TRUE(p->shieldEffect && p->teleportObject && p->initialParticles);
        // Jumps of 3 to 4.5 tiles: enough to reach a platform, never floaty.
        EXPECT_GE(p->jumpHeight, 32.0f);
        EXPECT_LE(p->jumpHeight, 54.0f);
        // Exactly one of the six may jump twice. The test of the second jump in the air below
        // relies on Alien being that one.
        doubleJumpers += p->maxJumps == 2 ? 1 : 0;
    }
    EXPECT_EQ(doubleJumpers, 1);
    auto buddy = prefab("Prefabs/Characters/Buddy");
    ASSERT_TRUE(buddy);
    EXPECT_TRUE(buddy->root().compareTag("Buddy"));
}

TEST_F(PlayerArena, HiddenUntilTheEntranceThenShownWithAFullQuietShield) {
    ASSERT_TRUE(character());
    auto* sprite = player->getComponent<engine::render::Sprite>();
    ASSERT_TRUE(sprite);
    // The template comes up with its sprite off, and half a second of standing in the arena does
    // not show it. StartPlayer is what begins the entrance.
    EXPECT_FALSE(sprite->enabled());
    ASSERT_TRUE(script->shield);
    EXPECT_FALSE(script->shield->activeSelf());

    script->StartPlayer();
    tick();
    int spirals = 0;
    engine().forEachObject([&](engine::SceneObject& o) {
        spirals += o.name().starts_with("SpiralParticle") ? 1 : 0;
        return true;
    });
    EXPECT_EQ(spirals, 6) << "six spiral particles at once";
    // With the tick above, this check falls at about 0.63 s and the next at about 0.93 s, so the
    // character must appear between the two.
    seconds(0.6f);
    EXPECT_FALSE(sprite->enabled());
    seconds(0.3f);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(script->shieldActive);
    EXPECT_FLOAT_EQ(script->currentShieldPoints, 100.0f);
    EXPECT_TRUE(script->shield->activeSelf());
    EXPECT_FALSE(script->isInvoking("SpawnParticles")) << "the spiral stops when the character shows";
    EXPECT_TRUE(messages().empty()) << "the entrance raises the shield without a message";
    EXPECT_EQ(hudShield(), "100%");
    // The bubble follows the character.
    script->MoveRight();
    seconds(0.3f);
    // The bubble is a separate object, so its position is compared after a run to show that it is
    // carried along.
    EXPECT_NEAR(script->shield->transform().position().x, pos().x, 0.01f);
}

// Despite its name, jumpsLeft counts the jumps used since the last landing: 0 on the ground, 1
// after the first jump. A jump is refused once the count has reached maxJumps.
TEST_F(PlayerArena, JumpPeaksAtJumpHeightAndOnlyOnceBeforeLanding) {
    ASSERT_TRUE(character());
    ASSERT_TRUE(mover->isGrounded());
    const float ground = pos().y;
    auto* animator = player->getComponent<engine::anim::Animator>();
    ASSERT_TRUE(animator);
    const std::string name = script->CharacterName;
    script->DoJump();
    float peak = ground, last = ground;
    bool fell = false;
    for (int i = 0; i < 20; ++i) {
        tick();
        peak = std::fmax(peak, pos().y);
        // The pose follows the way the body moves: rising, then falling to the floor.
        if (script->airborne && pos().y > last) {
            // The pose is compared with the movement since the previous step. A step with no
            // change in height, as may happen at the peak, is checked for neither pose.
            EXPECT_EQ(animator->currentState(), name + "_Jump") << "step " << i;
        }
        if (script->airborne && pos().y < last) {
            EXPECT_EQ(animator->currentState(), name + "_Fall") << "step " << i;
            fell = true;
        }
        last = pos().y;
        // The count is read a few steps after this refused jump. If the jump had been accepted,
        // the count would be 2 and the peak would rise beyond jumpHeight.
        if (i == 5) script->DoJump(); // in the air: no second jump with maxJumps 1
        if (i == 8) {
            EXPECT_EQ(script->jumpsLeft, 1);
        }
    }
    // Within the step's rounding (about half a step of rise).
    EXPECT_NEAR(peak - ground, script->jumpHeight, 3.0f);
    // The loop covers 20 steps, about 0.67 s. The extra second lets the body settle before the
    // resting values are read.
    seconds(1.0f);
    EXPECT_NEAR(pos().y, ground, 0.01f);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_FALSE(script->airborne);
    EXPECT_EQ(script->jumpsLeft, 0);
    EXPECT_TRUE(fell);
    EXPECT_EQ(animator->currentState(), name + "_Idle") << "standing again after the landing";
}

TEST_F(PlayerArena, TheDoubleJumperJumpsAgainInTheAir) {
    ASSERT_TRUE(character("Alien"));
    const float ground = pos().y;
    script->DoJump();
    // Six steps in, the body is off the ground, so the next jump has to be the one made in the
    // air.
    seconds(0.2f);
    const float first = pos().y;
    script->DoJump();
    tick();
    EXPECT_EQ(script->jumpsLeft, 2);
    float peak = first;
    for (int i = 0; i < 20; ++i) {
        tick();
        peak = std::fmax(peak, pos().y);
    }
    // A single jump peaks at about jumpHeight, so passing one and a half times that height takes
    // the second jump.
    EXPECT_GT(peak - ground, script->jumpHeight * 1.5f);
}

TEST_F(PlayerArena, WalkingOffALedgeLeavesOneJumpInTheAir) {
    ASSERT_TRUE(character("Lillith", 130.0f));
    // Dropped from above the platform, whose right edge is at x = 144. The character comes to rest
    // with its centre 12 above the top, at y = 84, and has a short walk to the edge.
    player->transform().setPosition({130.0f, kPlatformTop + 20.0f, 0.0f});
    seconds(0.5f);
    ASSERT_NEAR(pos().y, kPlatformTop + 12.0f, 0.01f);
    // The bound of 12 steps keeps the test from hanging if the edge is never reached; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 12 && mover->isGrounded(); ++i) {
        script->MoveRight();
        tick();
    }
    ASSERT_FALSE(mover->isGrounded());
    // Walking off uses up no jump, so the one jump of a single jumper is still there to be made in
    // the air.
    EXPECT_EQ(script->jumpsLeft, 0);
    const float before = pos().y;
    script->DoJump();
    ticks(4);
    EXPECT_GT(pos().y, before) << "the fall turned into a jump";
    EXPECT_EQ(script->jumpsLeft, 1);
    script->DoJump();
    ticks(1);
    // The count has already reached the limit of 1, so this second call changes nothing.
    EXPECT_EQ(script->jumpsLeft, 1) << "and no more";
}

TEST_F(PlayerArena, RunsAtRunSpeedFacingTheWayItRuns) {
    ASSERT_TRUE(character());
    auto* animator = player->getComponent<engine::anim::Animator>();
    const float x0 = pos().x;
    // Fifteen steps are half a second, the time allowed for reaching full speed.
    for (int i = 0; i < 15; ++i) {
        script->MoveRight();
        tick();
    }
    EXPECT_LT(player->transform().localScale().x, 0.0f) << "facing right is a negative scale";
    EXPECT_NEAR(mover->velocity.x, script->runSpeed, 1.0f) << "full speed within half a second";
    EXPECT_GT(pos().x, x0);
    EXPECT_EQ(animator->currentState(), "Lillith_Run");
    script->StayIdle();
    seconds(0.5f);
    EXPECT_EQ(animator->currentState(), "Lillith_Idle");
    EXPECT_TRUE(log.contains("is staying idle", engine::LogLevel::Debug));
    // Recoil pushes, and the ground damps it away; a small drift still reads as standing.
    script->DoRecoil({1, 0, 0}, 60.0f);
    tick();
    EXPECT_GT(mover->velocity.x, 10.0f);
    // The push has to be visible yet stay below a quarter of the run speed. The check after the
    // next step then shows that such a drift keeps the idle pose.
    EXPECT_LT(mover->velocity.x, script->runSpeed * 0.25f);
    tick();
    EXPECT_EQ(animator->currentState(), "Lillith_Idle");
    seconds(0.5f);
    EXPECT_NEAR(mover->velocity.x, 0.0f, 0.5f);
}

TEST_F(PlayerArena, MoonwalkKeepsTheFacingOnlyWhileFiring) {
    // The preference is stored before the character is made, and moonwalkActive is read from the
    // script straight after.
    hivebreak::Settings::setMoonwalkPref(1);
    ASSERT_TRUE(character());
    ASSERT_TRUE(script->moonwalkActive);
    script->MoveRight();
    ASSERT_LT(player->transform().localScale().x, 0.0f);
    script->keepShooting = true;
    script->MoveLeft();
    // A negative scale faces right, while the speed below is -1, to the left: the character moves
    // backwards. Once keepShooting is off, the same call turns it round.
    EXPECT_LT(player->transform().localScale().x, 0.0f) << "backs away firing";
    EXPECT_FLOAT_EQ(script->normalizedHorizontalSpeed, -1.0f);
    script->keepShooting = false;
    script->MoveLeft();
    EXPECT_GT(player->transform().localScale().x, 0.0f);
}

TEST_F(PlayerArena, RunInputIsZeroedAndLandingsHeldBackBeforePlay) {
    manager->isGamePlaying = false;
    // Spawned by hand because character() runs half a second before it returns, and here the run
    // input has to come before the first step. The three fields are filled in as that helper
    // would, since pos() reads player.
    engine::SceneObject* o = spawn("Prefabs/Characters/Lillith", {60.0f, 60.0f, 0.0f});
    player = o;
    script = o->getComponent<PlayerScript>();
    mover = o->getComponent<platform::CharacterMover2D>();
    script->MoveRight();
    seconds(1.0f);
    EXPECT_TRUE(mover->isGrounded());
    // The mover already reports the ground while the script's own airborne flag stays set, so the
    // two can differ until play starts.
    EXPECT_TRUE(script->airborne) << "the landing waits for play";
    EXPECT_NEAR(pos().x, 60.0f, 3.0f) << "one step of run at most";
    manager->isGamePlaying = true;
    tick();
    EXPECT_FALSE(script->airborne);
}

// One row of the orb table: the shield state set before the contact, the orb's value, and the
// state, message and HUD number expected after it.
struct OrbCase {
    const char* name;
    float points;
    bool shield;
    bool grace;
    int lifeValue;
    float expectPoints;
    bool expectShield;
    const char* expectMessage; // "" for none
    const char* expectHud;     // "" for unchanged
};

TEST_F(PlayerArena, OrbsBuildTheShield) {
    // The table keeps a bare pointer into this string, so the string has to outlive the cases.
    const std::string shieldUp = platform::Localizer::instance().text("GameWarning.ShieldUp");
    // An orb is worth ten points per unit of lifeValue. The first row gives 0 + 2 * 10 = 20; the
    // second gives 80 + 3 * 10 = 110, clamped to 100, which raises the shield; the third gives 50
    // + 1 * 10 = 60 with the shield already up. In the last row the grace period leaves the 40
    // points alone.
    const OrbCase cases[] = {
        {"a small orb adds ten times its value", 0, false, false, 2, 20, false, "+20", "020%"},
        {"reaching the top raises the shield, clamped", 80, false, false, 3, 100, true, shieldUp.c_str(), "100%"},
        {"with the shield up points still grow, quietly", 50, true, false, 1, 60, true, "", ""},
        {"during the grace the orb is used up for nothing", 40, false, true, 5, 40, false, "", ""},
    };
    ASSERT_TRUE(character());
    for (const OrbCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* orb = toucher("Orb", "Pickup", R"(, { "type": "OrbScript" })");
        // A weak pointer watches the orb without keeping it alive, so its removal can be seen
        // after the contact.
        std::weak_ptr<engine::SceneObject> taken = orb->weak_from_this();
        // Clearing the number first tells a case that writes to the HUD from one that leaves it
        // alone.
        hud->find("Shield")->getComponent<engine::ui::Text>()->text = "";
        // The state is written straight into the script, so a row does not depend on what the row
        // before it left behind.
        script->currentShieldPoints = c.points;
        script->shieldActive = c.shield;
        script->gracePeriod = c.grace;
        orb->getComponent<hivebreak::OrbScript>()->lifeValue = c.lifeValue;
        orb->transform().setPosition(player->transform().position());
        ticks(2);
        EXPECT_TRUE(taken.expired()) << "the orb is used up in every case";
        EXPECT_FLOAT_EQ(script->currentShieldPoints, c.expectPoints);
        EXPECT_EQ(script->shieldActive, c.expectShield);
        // The bubble is checked where the orb itself raised the shield. In the third row the flag
        // was set by hand, which says nothing about the bubble.
        if (c.expectShield && !c.shield) {
            EXPECT_TRUE(script->shield->activeSelf());
        }
        const std::vector<std::string> shown = messages();
        if (*c.expectMessage) {
            EXPECT_EQ(shown, std::vector<std::string>{c.expectMessage});
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(hudShield(), c.expectHud);
        // Texts still floating would be picked up by messages() in the next row.
        seconds(1.0f); // the texts float away
    }
}

TEST_F(PlayerArena, AHitBreaksTheShieldGivesOneSecondOfBlinkingThenKills) {
    ASSERT_TRUE(character());
    script->StartPlayer();
    seconds(1.0f);
    ASSERT_TRUE(script->shieldActive);
    auto* sprite = player->getComponent<engine::render::Sprite>();
    engine::SceneObject* enemy = toucher("Enemy", "Enemy");

    // The touch takes four steps, two on the character and two away. Moving the enemy off again is
    // what lets a later touch count as a new contact.
    touch(enemy);
    EXPECT_EQ(messages(), std::vector<std::string>{platform::Localizer::instance().text("GameWarning.ShieldDown")});
    EXPECT_EQ(hudShield(), "000%");
    EXPECT_FALSE(script->shieldActive);
    EXPECT_FLOAT_EQ(script->currentShieldPoints, 0.0f);
    EXPECT_FALSE(script->shield->activeSelf());
    EXPECT_TRUE(script->gracePeriod);
    // The timer still reads 1 after the rest of the touch, so it holds the length of the grace
    // period and does not run down.
    EXPECT_FLOAT_EQ(script->graceTimer, 1.0f);
    bool blinked = false;
    // Blinking switches the sprite off in some steps and not in others, so one hidden step out of
    // six is enough.
    for (int i = 0; i < 6; ++i) {
        tick();
        blinked = blinked || !sprite->enabled();
    }
    EXPECT_TRUE(blinked);

    // By the end of this touch about 14 steps have passed since the first contact, roughly 0.47 s,
    // well within the grace period.
    touch(enemy); // within the second: nothing
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(log.contains("Kill player"));

    seconds(1.0f);
    EXPECT_FALSE(script->gracePeriod);
    EXPECT_TRUE(sprite->enabled()) << "visible again after the blinking";
    touch(enemy);
    EXPECT_FALSE(player->activeSelf()) << "an unshielded hit kills";
    EXPECT_EQ(log.count("Kill player"), 1);
    int burst = 0;
    engine().forEachObject([&](engine::SceneObject& o) {
        burst += o.name().starts_with("DeathParticle") ? 1 : 0;
        return true;
    });
    EXPECT_EQ(burst, 8) << "the death burst is a star of eight";
}

TEST_F(PlayerArena, EnemyShotsKillAndOtherPlayersAreIgnored) {
    ASSERT_TRUE(character());
    // This body is on the same layer as the enemy that kills in the test above, so the tag is what
    // makes the difference.
    touch(toucher("Player", "Enemy"));
    EXPECT_TRUE(player->activeSelf());
    touch(toucher("EnemyAmmo", "EnemyAmmo"));
    EXPECT_FALSE(player->activeSelf());
}

TEST_F(PlayerArena, TheExitRunsOnceTurnsWhiteAndTeleportsAway) {
    ASSERT_TRUE(character());
    script->StartPlayer();
    seconds(1.0f);
    script->SetFinishedState();
    // The second call must not start the exit again; the log line counted below appears once per
    // exit.
    script->SetFinishedState();
    EXPECT_EQ(log.count("finishing player state!"), 1);
    EXPECT_FALSE(script->shield->activeSelf());
    EXPECT_TRUE(script->shieldActive) << "the flag keeps its value";
    auto* sprite = player->getComponent<engine::render::Sprite>();
    seconds(0.9f);
    // The white look comes from a change of shader on the sprite's material, made before the
    // character is removed.
    EXPECT_EQ(sprite->material.shader, "GUI/Text Shader");
    // Taken while the character still exists, because the raw pointer cannot be used to ask about
    // it after the removal.
    std::weak_ptr<engine::SceneObject> gone = player->weak_from_this();
    // Together with the 0.9 s above this makes 1.9 s, just past the removal.
    seconds(1.0f);
    EXPECT_TRUE(gone.expired()) << "removed 1.8 s after the call";
}

} // namespace

namespace {

// The arenas' standard rise is a block three tiles high; every character must get onto it.
TEST_F(PlayerArena, EveryCharacterClimbsAThreeTileBlock) {
    // Both levels carry the tag Map, so the arena's own is switched off to leave the new one as
    // the level in use. The new level has its own manager, which needs its playing flag set too.
    level->setActive(false);
    // The bottom row is the floor, and the three rows above it form a block from column 6 on: its
    // left face is at x = 6 * 12 = 72 and its top at y = 4 * 12 = 48.
    engine::SceneObject* steps = build(R"({ "name": "Steps", "tag": "Map", "components": [ { "type": "ChallengeManager" } ],
        "children": [ { "name": "Tilemap", "components": [ { "type": "TileMap", "TileWidth": 12, "TileHeight": 12, "arena": [
          "##########",
          "#........#",
          "#........#",
          "#........#",
          "#........#",
          "#.....####",
          "#.....####",
          "#.....####",
          "##########" ] } ] } ] })");
    steps->getComponent<hivebreak::ChallengeManager>()->isGamePlaying = true;
    for (const char* name : {"Lillith", "Commando", "Robot", "Alien", "Colonel", "Scientist"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* o = spawn(std::string("Prefabs/Characters/") + name, {24.0f, 30.0f, 0.0f});
        auto* p = o->getComponent<PlayerScript>();
        seconds(0.3f);
        int jumps = 0;
        for (int i = 0; i < 60; ++i) {
            p->MoveRight();
            const float x = o->transform().position().x;
            // The first jump starts from x = 50, ahead of the block's face at 72. A further jump,
            // for a character that has one, waits for a loop count divisible by 8, so the two are
            // not spent in the same step.
            if (x >= 50.0f && jumps < p->maxJumps && (jumps == 0 || i % 8 == 0)) {
                p->DoJump();
                ++jumps;
            }
            tick();
        }
        // Standing on the block puts the centre 12 above its top: 48 + 12 = 60.
        EXPECT_NEAR(o->transform().position().y, 4 * 12 + 12, 0.5f) << "standing on the block";
        EXPECT_GT(o->transform().position().x, 80.0f);
        // The character is removed and a step run before the next one is spawned, so they do not
        // share the arena.
        o->remove();
        tick();
    }
}

} // namespace
