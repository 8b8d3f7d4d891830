/*
 * Fires the real weapon templates at walls and enemies placed along the line of fire, and checks
 * where each shot ends, how much it hurts and which effects it leaves. Enemies start with 100 life
 * points, so an expected value reads as 100 minus the damage. Targets are usually placed first,
 * then fire() launches the shot, and until(), seconds() or ticks() step the frames it needs to
 * act. live() finds only switched-on copies, so an empty result means that the shot or effect has
 * ended. The last test plays a whole kill against a real flea.
 */
#include <algorithm>

#include "WeaponsFixture.h"
#include "effects/ExplosionPooler.h"
#include "effects/Projectile.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "weapons/LaserScript.h"
#include "weapons/flameScript.h"

namespace {

using hivebreak::EnemyLife;

// The character stands at (100, 50) facing left, so every shot flies toward smaller x.
class ProjectilesTest : public hbtest::WeaponsFixture {
protected:
    // The tick lets the new weapon run one frame before its first shot. None follows shoot(), so
    // the caller sees the shot before a frame has moved it.
    void fire(const std::string& weapon) {
        hold("Prefabs/Weapons/" + weapon);
        tick();
        shooter()->shoot();
    }
    // Relies on the explosion pool that buildStage() spawns, found by its tag.
    hivebreak::ExplosionPooler* pooler() {
        return engine().findWithTag("ExplosionPool")->getComponent<hivebreak::ExplosionPooler>();
    }
};

TEST_F(ProjectilesTest, ABulletEndsAtTheFirstOfAWallAndAnEnemy) {
    struct Case {
        const char* name;
        float wallX, enemyX, lifeLeft;
    };
    // Wall and enemy boxes are both 12 wide, so the nearer target shows its face at x = 76 and the
    // farther one at x = 46. The untouched enemy in the second case proves that the wall stopped
    // the bullet.
    for (const Case& c : {Case{"enemy first", 40, 70, 99}, Case{"wall first", 70, 40, 100}}) {
        SCOPED_TRACE(c.name);
        auto* w = wall({c.wallX, 50, 0});
        // Height 44 is where the weapon sits, 6 below the character's centre at 50.
        EnemyLife* bug = enemy({c.enemyX, 44, 0});
        fire("Handgun");
        ASSERT_EQ(live("Bullet").size(), 1u);
        ASSERT_TRUE(until([&] { return live("Bullet").empty(); }, 30));
        EXPECT_FLOAT_EQ(bug->lifePoints, c.lifeLeft) << "one hit, once";
        EXPECT_EQ(live("BulletImpact").size(), 1u) << "it leaves a spark where it ended";
        // Both targets must go before the next case swaps their places, and the wait lets the
        // spark end, or the next count of one spark would include it.
        w->remove();
        bug->object().remove();
        seconds(0.5f);
    }
}

TEST_F(ProjectilesTest, AFlameBurnsEveryEnemyOnItsWayAndStopsAtAWall) {
    EnemyLife* near = enemy({72, 44, 0});
    EnemyLife* far = enemy({58, 44, 0});
    wall({40, 50, 0});
    fire("Flamethrower");
    auto flames = live("Flame");
    ASSERT_EQ(flames.size(), 1u);
    auto* flame = flames[0]->getComponent<hivebreak::flameScript>();
    // The wait ends on either outcome, so that a flame which burns out early fails at the next
    // check instead of running into the frame limit.
    ASSERT_TRUE(until([&] { return !flame->shouldMove || !flame->object().activeInHierarchy(); }, 20));
    EXPECT_FALSE(flame->shouldMove) << "stopped by the wall before it guttered out";
    // The wall's face is at 40 + 6 = 46; one unit of overlap is allowed.
    EXPECT_GE(flame->transform().position().x, 46.0f - 1.0f);
    EXPECT_FLOAT_EQ(near->lifePoints, 99.5f);
    EXPECT_FLOAT_EQ(far->lifePoints, 99.5f) << "not used up by the first";
    seconds(0.5f);
    EXPECT_TRUE(live("Flame").empty()) << "a flame's show ends by itself";
}

TEST_F(ProjectilesTest, AGrenadeBouncesOffAWallAndExplodesWhenItsFuseEnds) {
    wall({75, 50, 0});
    fire("GrenadeLauncher");
    auto grenades = live("Grenade");
    ASSERT_EQ(grenades.size(), 1u);
    seconds(0.5f);
    ASSERT_TRUE(grenades[0]->activeInHierarchy());
    // The wall's near face is at 75 + 6 = 81, so a position beyond it, still in flight after half
    // a second, means the grenade neither passed through nor exploded on contact.
    EXPECT_GT(grenades[0]->transform().position().x, 81.0f) << "bounced back from the wall";
    seconds(1.0f);
    EXPECT_FALSE(grenades[0]->activeInHierarchy());
    EXPECT_EQ(live("Explosion").size(), 1u);
    // One explosion does the damage; the other five are for show and have their own template,
    // whose name live() keeps apart by comparing it in full.
    EXPECT_EQ(live("ExplosionNoKill").size(), 5u);
}

TEST_F(ProjectilesTest, AGrenadeExplodesAtOnceOnAnEnemyAndTheBlastHurtsIt) {
    EnemyLife* bug = enemy({78, 44, 0});
    fire("GrenadeLauncher");
    // Three frames are far less than the fuse, which is still burning after half a second in the
    // bounce test, so only the contact can have ended the grenade.
    ASSERT_TRUE(until([&] { return live("Grenade").empty(); }, 3));
    EXPECT_EQ(live("ExplosionNoKill").size(), 5u);
    ticks(2);
    EXPECT_FLOAT_EQ(bug->lifePoints, 95.0f) << "the blast, set off inside the bug, ends on it at once";
    EXPECT_TRUE(live("Explosion").empty());
}

TEST_F(ProjectilesTest, ARocketExplodesBeforeItTouchesAWall) {
    wall({40, 50, 0}); // its face at x = 46
    fire("RocketLauncher");
    ASSERT_EQ(live("Rocket").size(), 1u);
    ASSERT_TRUE(until([&] { return !live("Explosion").empty(); }, 60));
    EXPECT_TRUE(live("Rocket").empty());
    // A rocket that waited for contact would explode near the face at 46; the margin of 2.5 shows
    // that it went off earlier.
    EXPECT_GT(live("Explosion")[0]->transform().position().x, 46.0f + 2.5f) << "the look-ahead saw the wall";
    EXPECT_EQ(live("ExplosionNoKill").size(), 10u);
}

TEST_F(ProjectilesTest, ARocketBlastsAnEnemyAhead) {
    EnemyLife* bug = enemy({50, 44, 0});
    fire("RocketLauncher");
    ASSERT_TRUE(until([&] { return !live("Explosion").empty(); }, 60));
    ticks(10);
    EXPECT_FLOAT_EQ(bug->lifePoints, 95.0f);
}

TEST_F(ProjectilesTest, ADamagingExplosionHurtsOneEnemyAtMost) {
    EnemyLife* a = enemy({200, 100, 0});
    EnemyLife* b = enemy({202, 100, 0});
    // Both boxes are 12 wide and cover x = 201, so the blast starts inside both enemies.
    pooler()->GenerateExplosion({201, 100, 0}, 5);
    ticks(5);
    // Which of the two is hit is left open, so the sum is checked: 200 - 5 = 195. Hurting both
    // would give 190.
    EXPECT_FLOAT_EQ(a->lifePoints + b->lifePoints, 195.0f);
}

// A copy back in its pool still hears contacts: a shot or blast reacts to an enemy only while
// it is out.
TEST_F(ProjectilesTest, AShotReactsToAnEnemyOnlyWhileItIsOut) {
    auto& pools = platform::TemplatePool::instance();
    const auto effectsShown = [&] {
        return live("BulletImpact").size() + live("Explosion").size() + live("ExplosionNoKill").size();
    };
    for (const char* path : {"Prefabs/Projectiles/Bullet", "Prefabs/Projectiles/Grenade", "Prefabs/Projectiles/Rocket",
                             "Prefabs/Effects/Explosion"}) {
        SCOPED_TRACE(path);
        EnemyLife* bug = enemy({300, 200, 0});
        auto& body = *bug->getComponent<engine::physics::Collider>();
        const auto shotTemplate = asset(path);
        // With a single copy in the pool, the second take has to hand back the same object.
        pools.createPool(shotTemplate, 1);
        // The shot is placed 200 units above the enemy, so the physics adds no contact of its own
        // and only the direct calls below count.
        engine::SceneObject* shot = pools.take(shotTemplate, {300, 400, 0});
        ASSERT_TRUE(shot);
        auto* projectile = shot->getComponent<hivebreak::Projectile>();
        ASSERT_TRUE(projectile);

        pools.recycle(*shot);
        // Counted after the recycling, because the explosion under test would otherwise count
        // itself as a shown effect.
        const auto before = effectsShown();
        projectile->onTriggerEnter(body);
        EXPECT_FLOAT_EQ(bug->lifePoints, 100.0f);
        EXPECT_EQ(effectsShown(), before) << "put away, it neither hurts nor ends again";

        ASSERT_EQ(pools.take(shotTemplate, {300, 400, 0}), shot);
        projectile->onTriggerEnter(body);
        EXPECT_FALSE(shot->activeInHierarchy()) << "out, the enemy ends it";
        bug->object().remove();
        seconds(1.0f);
    }
}

TEST_F(ProjectilesTest, TheLaserHurtsEveryEnemyOnItsRaysAndDrawsItsLightningAhead) {
    character->transform().setLocalScale({-1, 1, 1}); // facing right
    EnemyLife* first = enemy({150, 50, 0});
    EnemyLife* second = enemy({300, 50, 0});
    // Its box begins at 420 - 6 = 414, past the laser's end at 400.
    EnemyLife* outOfReach = enemy({420, 50, 0});
    EnemyLife* behind = enemy({60, 50, 0});
    fire("Lasergun");
    EXPECT_FLOAT_EQ(first->lifePoints, 97.0f);
    EXPECT_FLOAT_EQ(second->lifePoints, 97.0f) << "it goes through";
    EXPECT_FLOAT_EQ(outOfReach->lifePoints, 100.0f);
    EXPECT_FLOAT_EQ(behind->lifePoints, 100.0f);
    // 300 units ahead of x = 100, one segment every 12 units back toward the character.
    std::vector<float> xs;
    for (auto* s : live("LaserSegment")) xs.push_back(s->transform().position().x);
    // live() lists objects in no promised order along x, so they are sorted to read both ends.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 25u);
    EXPECT_FLOAT_EQ(xs.back(), 400.0f);
    // The 25th segment lies at 400 - 24 * 12 = 112, so none is drawn on the character itself.
    EXPECT_FLOAT_EQ(xs.front(), 112.0f);
    tick();
    EXPECT_TRUE(live("Laser").empty()) << "a laser never stays";
}

TEST_F(ProjectilesTest, LaserRaysAreSpacedByTheirNumberTimesTheirSpacing) {
    // Set on the template before the weapon is held, so that the laser fired below carries it.
    prefab("Prefabs/Projectiles/Laser")->root().getComponent<hivebreak::LaserScript>()->rayNumber = 3;
    // Rays at 0, 15 and 30 above the character's 50.
    std::vector<EnemyLife*> bugs{enemy({80, 50, 0}), enemy({70, 65, 0}), enemy({60, 80, 0}), enemy({50, 95, 0})};
    fire("Lasergun");
    EXPECT_FLOAT_EQ(bugs[0]->lifePoints, 97.0f);
    EXPECT_FLOAT_EQ(bugs[1]->lifePoints, 97.0f);
    EXPECT_FLOAT_EQ(bugs[2]->lifePoints, 97.0f);
    // This box spans heights 90 to 100, above the top ray at 50 + 2 * 15 = 80.
    EXPECT_FLOAT_EQ(bugs[3]->lifePoints, 100.0f);
}

TEST_F(ProjectilesTest, EveryShotInFlightEndsWhenTheMissionIsDone) {
    for (const char* w : {"Handgun", "Flamethrower", "GrenadeLauncher", "RocketLauncher"}) fire(w);
    // Makes sure that something was in flight; otherwise the empty lists below would prove
    // nothing.
    ASSERT_FALSE(engine().findAllWithTag("PlayerAmmo").empty());
    manager->isGameDone = true;
    tick();
    for (const char* shot : {"Bullet", "Flame", "Grenade", "Rocket"}) EXPECT_TRUE(live(shot).empty()) << shot;
    EXPECT_EQ(live("BulletImpact").size(), 1u) << "the bullet leaves its spark";
}

} // namespace

namespace {

// The real flea on a floor ahead of the character: two handgun hits, a kill and a life orb.
class RealEnemyTest : public hbtest::WeaponsFixture {};

TEST_F(RealEnemyTest, TheHandgunKillsAFleaThatDropsAnOrb) {
    spawn("Prefabs/Mission/BloodPool");
    wall({100, 33, 0}, {400, 12}); // the floor: its top at y = 39
    wall({-6, 60, 0});             // the arena's left end
    ASSERT_TRUE(spawn("Prefabs/Enemies/Flea", {30, 44, 0}));
    // The flea is placed directly, so the mission's count of enemies is set here to match.
    manager->activeEnemies = 1;
    hold("Prefabs/Weapons/Handgun");
    tick();
    // The key stays down across frames, so the weapon keeps firing at its own pace until the kill
    // is counted.
    engine::input::Input::instance().pressKey(engine::input::Key::X);
    ASSERT_TRUE(until([&] { return manager->totalKills == 1; }, 90));
    engine::input::Input::instance().releaseKey(engine::input::Key::X);
    EXPECT_GE(manager->ammoUsed, 2) << "two hits at least";
    ticks(2);
    EXPECT_FALSE(live("Orb").empty());
}

} // namespace
