/*
 * Checks how weapon capsules and orbs are dropped, taken and timed out, in a mission set up by the
 * weapons fixture. The weapon tests set the choices on the shared manager, create the spawner, and
 * then either let its timers run or ask it for a drop directly. The manager also carries what the
 * spawner, the capsule and the tutorial tell each other: the last weapon taken and whether a
 * capsule is waiting. Choices that shape the list of weapons are set before the spawner is
 * created, while the last weapon is looked at again for each draw. The orb tests work on copies
 * from a pool and check that one comes back ready for reuse.
 */
#include <map>

#include "WeaponsFixture.h"
#include "effects/OrbScript.h"
#include "engine/render/Sprite.h"
#include "mission/TileMap.h"
#include "mission/Tutorial.h"
#include "progress/Settings.h"
#include "weapons/WeaponPickup.h"
#include "weapons/WeaponSpawner.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::WeaponSpawner;
using W = ChallengeManager::WeaponType;

class DropsTest : public hbtest::WeaponsFixture {
protected:
    // Gives null when the prefab does not spawn. The list in prefabsInUse is already filled when
    // this returns.
    WeaponSpawner* spawner() {
        auto* o = spawn("Prefabs/Pickups/WeaponSpawner");
        return o ? o->getComponent<WeaponSpawner>() : nullptr;
    }
    std::vector<std::string> inUse(const WeaponSpawner& s) {
        std::vector<std::string> out;
        for (const auto& t : s.prefabsInUse) out.push_back(t.path());
        return out;
    }
    // The weapon of the capsule just dropped; the capsule is cleared away.
    std::string drop(WeaponSpawner& s) {
        // Draws and drops at once, without waiting for the spawner's own timing.
        s.chooseWeaponToSpawn();
        auto capsules = live("Capsule");
        EXPECT_EQ(capsules.size(), 1u);
        if (capsules.empty()) return "";
        std::string got = capsules[0]->getComponent<hivebreak::WeaponPickup>()->weaponPrefab.path();
        // The capsule is removed without being touched, so lastSpawnedWeapon keeps the value the
        // test gave it. The tick clears it away before the next draw, which expects exactly one
        // capsule.
        capsules[0]->remove();
        tick();
        return got;
    }
};

TEST_F(DropsTest, AHandgunEntryWeighsThreeTimesAndTheLastWeaponIsRedrawn) {
    manager->selectedWeapons = {W::Handgun, W::Shotgun};
    WeaponSpawner* s = spawner();
    EXPECT_EQ(inUse(*s), (std::vector<std::string>{"Prefabs/Weapons/Handgun", "Prefabs/Weapons/Handgun",
                                                   "Prefabs/Weapons/Handgun", "Prefabs/Weapons/Shotgun"}));
    // A machine gun in the hand blocks nothing: three handguns to one shotgun.
    manager->lastSpawnedWeapon = asset("Prefabs/Weapons/Machinegun");
    std::map<std::string, int> seen;
    // Three entries in four are handguns, so 200 draws should give about 150. The accepted 126 to
    // 174 lies about four standard deviations to either side.
    for (int i = 0; i < 200; ++i) ++seen[drop(*s)];
    EXPECT_GT(seen["Prefabs/Weapons/Handgun"], 125);
    EXPECT_LT(seen["Prefabs/Weapons/Handgun"], 175);
    // With the handgun in the hand the next capsule is always the shotgun.
    manager->lastSpawnedWeapon = asset("Prefabs/Weapons/Handgun");
    // Drops do not change lastSpawnedWeapon, so the handgun is excluded each time and twenty draws
    // in a row give the shotgun.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(drop(*s), "Prefabs/Weapons/Shotgun");
}

TEST_F(DropsTest, AMissionOfOneWeaponStillDropsIt) {
    manager->selectedWeapons = {W::Handgun};
    // The one weapon in the list is also the last one taken; drawing again until it differs would
    // not end, so the repeat has to be allowed.
    manager->lastSpawnedWeapon = asset("Prefabs/Weapons/Handgun");
    EXPECT_EQ(drop(*spawner()), "Prefabs/Weapons/Handgun") << "nothing else to draw";
}

TEST_F(DropsTest, EndlessRunsDropOnlyUnlockedWeaponsNeverTheHandgun) {
    manager->selectedMode = ChallengeManager::LevelMode::Endless;
    manager->selectedWeapons = {W::Handgun, W::Shotgun};
    hivebreak::Settings::saveUnlockedWeapon("Magnum");
    hivebreak::Settings::saveUnlockedWeapon("Laser");
    hivebreak::Settings::saveUnlockedCharacter("Robot");
    // The mission's own selection is ignored: the shotgun was chosen but not unlocked. The
    // unlocked character adds nothing, and the list does not follow the order of saving, since the
    // Magnum was saved first.
    EXPECT_EQ(inUse(*spawner()), (std::vector<std::string>{"Prefabs/Weapons/Lasergun", "Prefabs/Weapons/Magnum"}));
}

TEST_F(DropsTest, AnUntouchedCapsuleTimesOutAndTheNextComesAtTheNextAttempt) {
    manager->selectedWeapons = {W::Shotgun};
    spawner(); // first attempt after 4 s, then every 9 s; capsules last 8 s
    // The clock reads 3.9 s here and 4.1 s after the next step, either side of the first attempt.
    seconds(3.9f);
    EXPECT_TRUE(live("Capsule").empty());
    seconds(0.2f);
    auto capsules = live("Capsule");
    ASSERT_EQ(capsules.size(), 1u);
    const engine::Vec3 at = capsules[0]->transform().position();
    EXPECT_TRUE(std::abs(at.x - 10 * 11.99f) < 1e-3 || std::abs(at.x - 20 * 11.99f) < 1e-3) << "at a weapon point";
    EXPECT_NEAR(at.y, 2 * 11.99f, 1.0f) << "bobbing a little";
    EXPECT_TRUE(manager->isWeaponWaitingPickup);
    EXPECT_EQ(live("CapsuleExplosion").size(), 1u);
    // Now at 12.1 s: the capsule of 4 s has used up its 8 s. The next attempt is due at 4 + 9 = 13
    // s, between the checks at 12.9 s and 13.2 s.
    seconds(8.0f);
    EXPECT_TRUE(live("Capsule").empty());
    EXPECT_FALSE(manager->isWeaponWaitingPickup);
    seconds(0.8f);
    EXPECT_TRUE(live("Capsule").empty()) << "no drop between attempts";
    seconds(0.3f);
    EXPECT_EQ(live("Capsule").size(), 1u);
}

TEST_F(DropsTest, TheTutorialsCapsuleComesOnRequestAndNeverTimesOut) {
    manager->isTutorial = true;
    manager->selectedWeapons = {W::Shotgun};
    spawner();
    // Long enough to pass the usual attempts at 4 s and 13 s.
    seconds(15.0f);
    EXPECT_TRUE(live("Capsule").empty()) << "no drops of its own";
    // In the tutorial the flag works as a request: the spawner clears it on the next tick and the
    // capsule follows within about three seconds.
    manager->isWeaponWaitingPickup = true; // the tutorial's jump step asks for one
    tick();
    EXPECT_FALSE(manager->isWeaponWaitingPickup);
    seconds(3.1f);
    ASSERT_EQ(live("Capsule").size(), 1u);
    seconds(30.0f);
    EXPECT_EQ(live("Capsule").size(), 1u);
}

TEST_F(DropsTest, TouchingACapsulePutsItsWeaponInTheHand) {
    manager->selectedWeapons = {W::Shotgun};
    WeaponSpawner* s = spawner();
    s->chooseWeaponToSpawn();
    auto* capsule = live("Capsule")[0];
    // Puts the character on the capsule, and the pickup then happens through contact in the
    // following frames.
    character->transform().setPosition(capsule->transform().position());
    ASSERT_TRUE(until([&] { return held() != nullptr; }, 5));
    EXPECT_EQ(held()->name(), "Shotgun(Clone)");
    EXPECT_EQ(manager->lastSpawnedWeapon.path(), "Prefabs/Weapons/Shotgun");
    EXPECT_FALSE(manager->isWeaponWaitingPickup);
    tick();
    EXPECT_TRUE(live("Capsule").empty());
}

TEST_F(DropsTest, TheTutorialsCapsuleLeadsToTheShootingLesson) {
    manager->isTutorial = true;
    manager->selectedWeapons = {W::Shotgun};
    auto* tutorial = make(R"({"name": "Tutorial", "components": [{"type": "Tutorial", "shootMessage": "Tutorial.Shoot"}]})")
                         ->getComponent<hivebreak::Tutorial>();
    // The lesson is put straight into the step that waits for a capsule, so the earlier steps need
    // not be played.
    tutorial->currentState = hivebreak::Tutorial::TutorialState::CAPSULE;
    spawner()->chooseWeaponToSpawn();
    character->transform().setPosition(live("Capsule")[0]->transform().position());
    ASSERT_TRUE(until([&] { return held() != nullptr; }, 5));
    seconds(2.1f);
    EXPECT_EQ(tutorial->currentState, hivebreak::Tutorial::TutorialState::SHOOT);
}

TEST_F(DropsTest, AMapWithoutWeaponPointsStopsTheDrops) {
    map->find("Tilemap")->getComponent<hivebreak::TileMap>()->weaponSpawnPoints.clear();
    manager->selectedWeapons = {W::Shotgun};
    spawner();
    // Thirty seconds cover the times at which attempts would fall due: 4, 13 and 22 s.
    seconds(30.0f);
    EXPECT_TRUE(live("Capsule").empty());
    EXPECT_TRUE(manager->isWeaponWaitingPickup) << "the waiting flag stays set";
}

TEST_F(DropsTest, TheSpawnerLeavesWhenTheMissionIsDone) {
    WeaponSpawner* s = spawner();
    // A weak pointer does not keep the object alive, so its expiry shows that the spawner was
    // destroyed and not merely switched off.
    std::weak_ptr<engine::SceneObject> watch = s->object().weak_from_this();
    manager->isGameDone = true;
    ticks(2);
    EXPECT_TRUE(watch.expired());
}

class OrbTest : public hbtest::WeaponsFixture {
protected:
    hivebreak::OrbScript* drop(int value) {
        auto& pools = platform::TemplatePool::instance();
        auto orb = prefab("Prefabs/Pickups/Orb");
        pools.createPool(orb.get(), 4);
        auto* o = pools.take(orb.get(), {200, 60, 0}, {});
        auto* script = o->getComponent<hivebreak::OrbScript>();
        // Set after the copy is taken, because a pooled copy may have served an earlier drop with
        // another value.
        script->lifeValue = value;
        return script;
    }
};

TEST_F(OrbTest, AnOrbRisesFadesAfterFiveSecondsAndGoesBack) {
    auto* orb = drop(2);
    EXPECT_TRUE(orb->object().compareTag("Orb"));
    seconds(4.9f);
    EXPECT_GT(orb->transform().position().y, 60.0f);
    EXPECT_FLOAT_EQ(orb->alpha, 1.0f);
    seconds(1.0f);
    EXPECT_LT(orb->alpha, 1.0f) << "fading";
    EXPECT_TRUE(orb->object().activeInHierarchy()) << "and still there to take";
    // At 11.9 s in all the fade is over and the orb is back in the pool, inactive, with its alpha
    // restored for the next use.
    seconds(6.0f);
    EXPECT_FALSE(orb->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(orb->alpha, 1.0f) << "ready for the next drop";
}

TEST_F(OrbTest, ACollectedOrbGoesBackAtOnceWhateverItsWorth) {
    for (int value : {0, 3}) {
        auto* orb = drop(value);
        seconds(5.5f); // mid-fade
        orb->Collect();
        EXPECT_FALSE(orb->object().activeInHierarchy());
        EXPECT_FLOAT_EQ(orb->alpha, 1.0f);
        auto* again = drop(1);
        EXPECT_EQ(again, orb) << "the same copy comes back";
        // The sprite's own colour has to be restored as well as the script's alpha, or the reused
        // orb would be drawn half faded.
        EXPECT_FLOAT_EQ(again->getComponent<engine::render::Sprite>()->color.a, 1.0f);
        seconds(1.0f);
        EXPECT_TRUE(again->object().activeInHierarchy()) << "a fade of the last drop does not end this one";
        // Hands the copy back so that the second value starts with it in the pool again.
        again->Collect();
    }
}

} // namespace
