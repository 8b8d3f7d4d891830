/*
 * Tests the trigger and the weapon in the hand: firing rate, ammunition, HUD and warnings, weapon
 * changes, and what happens when the rounds run out. Shots are asked for either by calling shoot()
 * directly or by holding a key or pad button while frames pass. A test normally calls hold() and
 * then ticks once, so that the new weapon has run a frame before it fires. The manager's ammoUsed
 * serves as the count of shots, while options() and shooter() follow whichever weapon is in the
 * hand now, so a test that needs the old one keeps its own pointer.
 */
#include <cmath>

#include "WeaponsFixture.h"
#include "engine/input/Input.h"
#include "weapons/WeaponThrow.h"
#include "mission/Tutorial.h"
#include "controls/VirtualControllerManager.h"
#include "engine/render/Sprite.h"
#include "platform/GamepadInput.h"
#include <algorithm>

namespace {

using engine::input::Key;
using hivebreak::ChallengeManager;

// Runs every test here on the real mission interface, which the checks of the ammunition count,
// the floating texts and the tutorial read.
class ShootTest : public hbtest::WeaponsFixture {
protected:
    // Has to be set in the constructor: SetUp() runs after it and builds the stage according to
    // this flag.
    ShootTest() { withInterface = true; }
};

// Frames (and their times) at which the held weapon fired while X was held for `seconds`.
std::vector<double> fireTimes(hbtest::WeaponsFixture& f, ChallengeManager& m, float seconds, float dt,
                              engine::Engine& e) {
    std::vector<double> at;
    engine::input::Input::instance().pressKey(Key::X);
    int before = m.ammoUsed;
    // Adding a half before the cut to int rounds to the nearest frame count, so 1 s at 1/30 s
    // gives 30 frames even if the division lands just below it.
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
        e.tick(dt);
        // Records a frame at most once, however many rounds it used.
        if (m.ammoUsed != before) at.push_back(e.time().time());
        before = m.ammoUsed;
    }
    engine::input::Input::instance().releaseKey(Key::X);
    (void)f;
    return at;
}

TEST_F(ShootTest, HeldFireKeepsTheIntervalWhateverTheFrameRate) {
    // Shots from a held key fall on frames, so the interval is rounded up to whole frames. At 1/30
    // s, 0.25 s is 7.5 frames and the next shot comes after 8, about 0.267 s; at 1/60 s and 1/24 s
    // it is exactly 15 and 6 frames.
    for (float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 24.0f}) {
        SCOPED_TRACE(dt);
        hold("Prefabs/Weapons/Handgun"); // 250 ms between shots, ready at once
        tick(dt);
        auto times = fireTimes(*this, *manager, 1.0f, dt, engine());
        ASSERT_GE(times.size(), 3u) << "about four shots a second";
        EXPECT_LE(times.size(), 5u);
        // The small tolerance absorbs rounding where the interval is a whole number of frames.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.25 - 1e-4);
        // Lets a frame see the released key before the next rate starts.
        tick(dt);
    }
}

TEST_F(ShootTest, SeveralRequestsInOneFrameFireOnce) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    const int ammo = options()->currentAmmo;
    // No frame passes between the three calls, so the clock stands still and the 250 ms interval
    // refuses the second and third.
    shooter()->shoot();
    shooter()->shoot();
    shooter()->shoot();
    EXPECT_EQ(manager->ammoUsed, 1);
    EXPECT_EQ(options()->currentAmmo, ammo - 1);
    // Read without a tick, so the HUD text must change within shoot() itself.
    EXPECT_EQ(ammoShown(), "00" + std::to_string(ammo - 1)) << "the HUD follows each shot";
    EXPECT_TRUE(player->keepShooting) << "every request marks the trigger as held";
}

TEST_F(ShootTest, TheKeyboardAndTheGamepadFire) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    engine::input::Input::instance().pressKey(Key::X);
    tick();
    EXPECT_EQ(manager->ammoUsed, 1);
    engine::input::Input::instance().releaseKey(Key::X);
    tick();
    EXPECT_FALSE(player->keepShooting) << "letting go of X ends the held fire";

    auto& pads = platform::GamepadInput::instance();
    auto pad = pads.attachVirtualPad("Pad");
    // Waits out the 250 ms interval, or the pad's shot could be refused because of the keyboard's.
    seconds(0.3f);
    pads.setVirtualButton(pad, platform::PadButton::Action3, true);
    tick();
    EXPECT_EQ(manager->ammoUsed, 2);
    pads.setVirtualButton(pad, platform::PadButton::Action3, false);
    tick();
    EXPECT_FALSE(player->keepShooting);
}

TEST_F(ShootTest, TheTutorialLocksTheTriggerUntilItsShootingLesson) {
    manager->isTutorial = true;
    manager->canShoot = false;
    auto* tutorial = engine().findComponent<hivebreak::Tutorial>(true); // the interface's
    ASSERT_NE(tutorial, nullptr);
    tutorial->currentState = hivebreak::Tutorial::TutorialState::CAPSULE;
    hold("Prefabs/Weapons/Handgun");
    tick();
    engine::input::Input::instance().pressKey(Key::X);
    ticks(3);
    EXPECT_EQ(manager->ammoUsed, 0);
    // X is still down from before, so the shot needs no new press once the lesson begins.
    tutorial->currentState = hivebreak::Tutorial::TutorialState::SHOOT;
    tick();
    EXPECT_EQ(manager->ammoUsed, 1) << "the first try in the lesson fires";
    EXPECT_TRUE(manager->canShoot) << "and unlocks the trigger for good";
}

TEST_F(ShootTest, NothingFiresOutsidePlayOrWhenTheCharacterIsDead) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    manager->isGamePlaying = false;
    shooter()->shoot();
    EXPECT_EQ(manager->ammoUsed, 0);
    // Switched back on so that the second half tests the dead character alone.
    manager->isGamePlaying = true;
    // Taken while the character is still active, so the call below reaches the same weapon.
    hivebreak::Shoot* s = shooter();
    character->setActive(false);
    s->shoot();
    EXPECT_EQ(manager->ammoUsed, 0);
}

TEST_F(ShootTest, OneShotSpendsOneRoundWhateverThePellets) {
    hold("Prefabs/Weapons/Shotgun");
    tick();
    const int ammo = options()->currentAmmo;
    shooter()->shoot();
    EXPECT_EQ(live("Pellet").size(), 6u);
    EXPECT_EQ(manager->ammoUsed, 1);
    EXPECT_EQ(options()->currentAmmo, ammo - 1);
    EXPECT_EQ(live("Shell").size(), 1u) << "one shell per shot";
}

// A weapon without a muzzle spreads its projectiles up the height of its picture (the shotgun's
// is 18 x 8 px).
TEST_F(ShootTest, ProjectilesOfOneShotStartUpTheWeaponWithoutAMuzzle) {
    struct Case {
        const char* range;
        std::vector<float> heights;
    };
    // The range leaves out its upper end, and each index stands for a fifth of the 8 px height,
    // 1.6. So [0, 5] gives indices 0 to 4, up to 6.4, while [2, 3] gives index 2 alone, at 3.2.
    for (const Case& c : {Case{"[0, 5]", {0, 1.6f, 3.2f, 4.8f, 6.4f}}, Case{"[0, 1]", {0}}, Case{"[2, 3]", {3.2f}}}) {
        SCOPED_TRACE(c.range);
        auto gun = make(std::string(R"({"name": "Spreader", "components": [
            {"type": "Sprite", "image": "Sprites/Weapons/Shotgun"},
            {"type": "WeaponOptions", "firingCadence": 0, "maxAmmo": 50, "currentAmmo": 50},
            {"type": "Shoot", "bullet": "Prefabs/Projectiles/Pellet", "poolSize": 5, "multipleShoots": )") +
                        c.range + "}]}",
                        {80, 40, 0});
        // The gun must keep its place in the world when it gets its parent, since the offsets
        // below are measured from (80, 40).
        gun->setParent(character, true);
        tick();
        gun->getComponent<hivebreak::Shoot>()->shoot();
        std::vector<float> heights;
        for (auto* p : live("Pellet")) {
            heights.push_back(p->transform().position().y - 40.0f);
            // The character faces left, so ahead means smaller x. The share of the 18 px width
            // runs from 3.6 to 10.8.
            float back = 80.0f - p->transform().position().x;
            EXPECT_GE(back, 0.2f * 18 - 1e-3);
            EXPECT_LE(back, 0.6f * 18 + 1e-3) << "a random share of the weapon's width ahead";
        }
        std::sort(heights.begin(), heights.end());
        ASSERT_EQ(heights.size(), c.heights.size());
        for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.heights[i], 1e-3);
        // Puts the pellets away so that the next case counts only its own.
        for (auto* p : live("Pellet")) platform::TemplatePool::instance().recycle(*p);
        gun->remove();
        tick();
    }
}

TEST_F(ShootTest, TheLowAmmoWarningShowsOncePerCopy) {
    hold("Prefabs/Weapons/Machinegun");
    tick();
    options()->maxAmmo = 50;
    options()->currentAmmo = 12;
    // Without an interval the second shot cannot be refused for coming too soon.
    options()->firingCadence = 0;
    shooter()->shoot();
    tick();
    EXPECT_FALSE(shooter()->ammowarning) << "11 left of 50";
    EXPECT_FALSE(showing("Low ammo!"));
    shooter()->shoot();
    EXPECT_TRUE(shooter()->ammowarning) << "the shot that leaves 10";
    EXPECT_TRUE(showing("Low ammo!"));
    hold("Prefabs/Weapons/Machinegun");
    EXPECT_FALSE(shooter()->ammowarning) << "a fresh, full copy";
    // Only the maximum changes, yet the full copy now counts as nearly empty: the warning depends
    // on the share left, and 10 of 50 is enough while 11 is not.
    options()->maxAmmo = 1000;
    shooter()->UpdateAmmoHUD();
    EXPECT_TRUE(shooter()->ammowarning) << "a weapon put in the hand nearly empty warns at once";
}

TEST_F(ShootTest, TheLastRoundHandsOverToSlotZero) {
    hold("Prefabs/Weapons/Machinegun");
    tick();
    engine::SceneObject* old = held();
    options()->currentAmmo = 1;
    // The swap happens inside this call, as the checks below run without a tick.
    shooter()->shoot();
    EXPECT_EQ(manager->ammoUsed, 1) << "the last round is fired";
    ASSERT_NE(held(), nullptr);
    EXPECT_NE(held(), old);
    EXPECT_EQ(held()->name(), "Handgun(Clone)");
    EXPECT_TRUE(showing("Handgun")) << "the fresh copy shows its name";
    EXPECT_EQ(manager->lastSpawnedWeapon.get(), handler->weaponList[0].get());
    EXPECT_NE(old->getComponent<hivebreak::WeaponThrow>(), nullptr) << "the empty one is thrown away";
    // The new weapon starts with its template's rounds and takes over nothing from the empty one.
    EXPECT_EQ(options()->currentAmmo, prefab("Prefabs/Weapons/Handgun")->root().getComponent<hivebreak::WeaponOptions>()->currentAmmo);
}

TEST_F(ShootTest, AnEmptyWeaponOfAnAmmoLimitMissionStaysAndRunsOutTwoSecondsLater) {
    manager->selectedMode = ChallengeManager::LevelMode::AmmoLimit;
    hold("Prefabs/Weapons/Handgun");
    tick();
    engine::SceneObject* gun = held();
    options()->currentAmmo = 1;
    engine::input::Input::instance().pressKey(Key::X); // held all along: the count is not restarted
    tick();
    EXPECT_EQ(held(), gun) << "the empty weapon stays in the hand";
    EXPECT_FALSE(live("Bullet").empty());
    seconds(1.9f);
    EXPECT_FALSE(shooter()->ranOutOfShots);
    // Together 2.1 s since the last round, just past the two-second wait.
    seconds(0.2f);
    EXPECT_TRUE(shooter()->ranOutOfShots);
    EXPECT_EQ(held(), gun);
    EXPECT_TRUE(manager->isGameFailed) << "its last bullet ended long ago";
}

TEST_F(ShootTest, AnAmmoLimitMissionWaitsForTheLastShotInFlight) {
    manager->selectedMode = ChallengeManager::LevelMode::AmmoLimit;
    hold("Prefabs/Weapons/GrenadeLauncher");
    tick();
    options()->currentAmmo = 1;
    shooter()->shoot();
    // Called directly to skip the two-second wait, which would outlast the grenade's fuse and
    // leave nothing in flight to wait for.
    shooter()->setRanOutOfShots();
    ticks(3);
    ASSERT_FALSE(live("Grenade").empty());
    EXPECT_FALSE(manager->isGameFailed) << "the grenade may still make the kill";
    seconds(2.0f);
    EXPECT_TRUE(live("Grenade").empty());
    EXPECT_TRUE(manager->isGameFailed);
}

TEST_F(ShootTest, ACapsuleTakenWhileOutOfShotsSavesTheMission) {
    manager->selectedMode = ChallengeManager::LevelMode::AmmoLimit;
    hold("Prefabs/Weapons/Handgun");
    tick();
    options()->currentAmmo = 0;
    shooter()->shoot(); // empty: out of shots in 2 s
    ticks(55);
    hold("Prefabs/Weapons/Shotgun"); // a capsule just before
    // Carries the clock past the moment at which the empty handgun would have run out, so a count
    // that survived the change would show.
    seconds(1.0f);
    EXPECT_FALSE(manager->isGameFailed);
    EXPECT_FALSE(shooter()->ranOutOfShots);
}

TEST_F(ShootTest, NumberKeysPickSlots) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    // The digit is the index into weaponList, counted from zero: 0 is the handgun, 1 the machine
    // gun and 2 the shotgun.
    engine::input::Input::instance().tapKey(Key::Num2);
    tick();
    EXPECT_EQ(held()->name(), "Shotgun(Clone)");
    engine::input::Input::instance().tapKey(Key::Num7);
    tick();
    EXPECT_EQ(held()->name(), "Shotgun(Clone)") << "no slot 7";
}

TEST_F(ShootTest, TheStarterWeaponAndItsLaterCopiesStartWithTheMissionsRounds) {
    // The stage already has a character, and the starter weapon is given when one enters. It is
    // removed, the mission is set up, and a new one is added, which also points the fixture's
    // helpers at it.
    character->remove();
    tick();
    manager->starterWeapon = asset("Prefabs/Weapons/Machinegun");
    manager->starterAmmo = 7;
    manager->isGamePlaying = false;
    addCharacter();
    tick();
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->name(), "Machinegun(Clone)");
    EXPECT_EQ(options()->currentAmmo, 7);
    EXPECT_EQ(manager->lastSpawnedWeapon, manager->starterWeapon);
    EXPECT_FALSE(held()->getComponent<engine::render::Sprite>()->enabled()) << "hidden until the entrance";
    // A later copy of the same weapon gets the mission's 7 rounds too, not the template's own
    // number.
    hold("Prefabs/Weapons/Machinegun");
    EXPECT_EQ(options()->currentAmmo, 7);
}

TEST_F(ShootTest, TheWeaponSitsAheadOfTheCharacterAndTurnsWithIt) {
    character->transform().setLocalScale({-1, 1, 1}); // facing right
    hold("Prefabs/Weapons/Handgun");
    // 0.6 of the 16 px sprite toward the facing side, a quarter of its 24 px below the centre.
    EXPECT_NEAR(held()->transform().position().x, 100 + 9.6f, 1e-3);
    EXPECT_NEAR(held()->transform().position().y, 50 - 6.0f, 1e-3);
    // The weapon inherits the mirrored scale from its parent.
    EXPECT_FLOAT_EQ(held()->transform().lossyScale().x, -1.0f);
    EXPECT_EQ(held()->parent(), character);
}

TEST_F(ShootTest, FireButtonIsHookedToTheWeaponInTheHand) {
    auto* controllers = make(R"({"name": "Controllers", "components": [{"type": "VirtualControllerManager"}]})");
    // A copy's name ends in "(Clone)", so the plain name has to be put back.
    controllers->setName("Controllers"); // as the mission scene places it
    hold("Prefabs/Weapons/Handgun");
    auto* vcm = controllers->getComponent<hivebreak::VirtualControllerManager>();
    EXPECT_EQ(vcm->shootingScript.get(), shooter());
    hold("Prefabs/Weapons/Shotgun");
    // shooter() is now the shotgun's, so this passes only if the button was hooked again at the
    // change.
    EXPECT_EQ(vcm->shootingScript.get(), shooter());
}

TEST_F(ShootTest, TheWeaponFollowsTheRunBob) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    // Measured after a tick, once the weapon has settled in the hand.
    const float rest = held()->transform().position().y;
    player->WeaponUp();
    tick();
    EXPECT_NEAR(held()->transform().position().y, rest + 1, 1e-4);
    player->WeaponUp();
    tick();
    EXPECT_NEAR(held()->transform().position().y, rest + 1, 1e-4) << "raised once";
    player->WeaponDown();
    tick();
    EXPECT_NEAR(held()->transform().position().y, rest, 1e-4);
    EXPECT_FALSE(player->shouldChangeAnim);
}

TEST_F(ShootTest, AThrownWeaponTumblesBackAndIgnoresTheTrigger) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    engine::SceneObject* old = held();
    const engine::Vec3 start = old->transform().position();
    // Taking another weapon is what throws the old one.
    hold("Prefabs/Weapons/Machinegun");
    tick();
    EXPECT_EQ(old->parent(), nullptr) << "let go of";
    float highest = start.y;
    // The highest point is tracked over several frames because the weapon may already be falling
    // again at the last of them.
    for (int i = 0; i < 6; ++i) {
        tick();
        highest = std::max(highest, old->transform().position().y);
    }
    EXPECT_GT(old->transform().position().x, start.x) << "backwards: the character faces left";
    EXPECT_GT(highest, start.y) << "up first";
    EXPECT_LT(old->getComponent<engine::render::Sprite>()->color.a, 1.0f);
    old->getComponent<hivebreak::Shoot>()->shoot();
    EXPECT_EQ(manager->ammoUsed, 0);
    // The object is destroyed and not pooled, so the raw pointer must not be used after the wait;
    // the weak one tells that it is gone.
    std::weak_ptr<engine::SceneObject> watch = old->weak_from_this();
    seconds(0.8f);
    EXPECT_TRUE(watch.expired()) << "gone after 0.8 s";
}

TEST_F(ShootTest, CasingsFlyBackwardsAndReturnToTheirPool) {
    hold("Prefabs/Weapons/Handgun");
    tick();
    shooter()->shoot();
    auto casings = live("Casing");
    ASSERT_EQ(casings.size(), 1u);
    const engine::Vec3 start = casings[0]->transform().position();
    ticks(5);
    EXPECT_GT(casings[0]->transform().position().x, start.x);
    seconds(1.3f);
    EXPECT_TRUE(live("Casing").empty());
    // An empty live() would also fit a destroyed casing; the number of free copies shows that it
    // went back.
    EXPECT_EQ(platform::TemplatePool::instance().available(prefab("Prefabs/Weapons/Casing").get()), 8);
}

} // namespace
