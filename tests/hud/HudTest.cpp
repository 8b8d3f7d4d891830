/*
 * Checks what the mission interface shows for a given state of the mission. The first tests call
 * the formatting and colour functions directly. The others set fields on the bare manager, place
 * the interface, run a frame and read the texts, gauge and icon back. What is read while the
 * interface is created, such as the mode's layout, the high score or the held weapon's ammunition,
 * is set before placeInterface, while kills and time may change at each tick.
 */
#include <cmath>
#include <limits>

#include "MissionUiFixture.h"
#include "enemies/BossLife.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hud/AmmoImage.h"
#include "hud/HUDScript.h"
#include "hud/ProgressSlider.h"
#include "hud/TextColorChanger.h"
#include "weapons/WeaponOptions.h"

namespace {

using hivebreak::HUDScript;

TEST(HudFormats, CountsClocksAndShield) {
    struct Count { int value; const char* shown; };
    // Zeros fill up to four digits, longer numbers are not cut, and the minus sign stands outside
    // the four digits.
    for (const Count& c : {Count{42, "0042"}, {0, "0000"}, {12345, "12345"}, {-42, "-0042"}, {9999, "9999"}})
        EXPECT_EQ(HUDScript::formatCount(c.value), c.shown) << c.value;

    struct Clock { float t; const char* shown; };
    // NaN compares false with everything, so a plain test for less than zero would let it through
    // to the division into minutes.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Seconds are cut, not rounded: 75.9 gives 1 minute and 15 seconds. Minutes may pass 99, as
    // 6005 s is 100 minutes and 5 seconds.
    for (const Clock& c : {Clock{0.0f, "00:00"}, {-3.0f, "00:00"}, {nan, "00:00"}, {15.0f, "00:15"},
                           {59.99f, "00:59"}, {75.9f, "01:15"}, {6005.0f, "100:05"}})
        EXPECT_EQ(HUDScript::convertToTime(c.t), c.shown) << c.t;

    struct Shield { float points; const char* shown; };
    // The shield is rounded, unlike the clock, and a half goes up: 12.5 shows 013, where rounding
    // to even would give 012.
    for (const Shield& s : {Shield{100.0f, "100%"}, {50.0f, "050%"}, {7.6f, "008%"}, {0.0f, "000%"}, {12.5f, "013%"}})
        EXPECT_EQ(HUDScript::formatShield(s.points), s.shown) << s.points;
}

TEST(HudColors, HtmlColoursAndUnreadableOnes) {
    using hivebreak::TextColorChanger;
    EXPECT_EQ(TextColorChanger::parseColor("#ff0000"), engine::Rgba(1, 0, 0, 1));
    EXPECT_EQ(TextColorChanger::parseColor("#fff"), engine::Rgba(1, 1, 1, 1));
    // The fourth pair of digits is the alpha value, hexadecimal 80 being 128 of 255.
    EXPECT_EQ(TextColorChanger::parseColor("#00ff0080"), engine::Rgba(0, 1, 0, 128.0f / 255.0f));
    EXPECT_EQ(TextColorChanger::parseColor("Blue"), engine::Rgba(0, 0, 1, 1));
    // A colour that cannot be read becomes the clear colour, so the caller gets a value in each
    // case.
    for (const char* bad : {"", "#12", "#gg0000", "not a colour"})
        EXPECT_EQ(TextColorChanger::parseColor(bad), engine::Rgba::clear()) << bad;
}

class HudTest : public hbtest::MissionUiFixture {
protected:
    engine::ui::Slider* gauge() { return at("HUD/ProgressSlider")->getComponent<engine::ui::Slider>(); }
    HUDScript* hud() { return at("HUD")->getComponent<HUDScript>(); }
};

TEST_F(HudTest, TimeLimitMissionShowsClockKillsAndGauge) {
    manager->selectedMode = Mode::TimeLimit;
    manager->goalTime = 60.0f;
    manager->goalKills = 10;
    placeInterface();
    manager->remainingTime = 42.5f;
    manager->totalKills = 3;
    tick();
    EXPECT_EQ(textAt("HUD/StatsPanel/Time"), "00:42");
    EXPECT_EQ(textAt("HUD/StatsPanel/Kills"), "0003");
    // 3 kills of 10; in this mode the gauge follows the kills, not the clock.
    EXPECT_NEAR(gauge()->value(), 0.3f, 1e-5f);
    EXPECT_FALSE(at("HUD/ScorePanel")->activeSelf());
    EXPECT_TRUE(at("HUD/ProgressSlider")->activeSelf());

    manager->remainingTime = -0.2f;
    tick();
    EXPECT_EQ(textAt("HUD/StatsPanel/Time"), "00:00");

    // The setters write their text at once, so no tick is needed before reading it.
    hud()->SetShield(100.0f);
    EXPECT_EQ(textAt("HUD/StatsPanel/Shield"), "100%");
    hud()->SetShield(0.0f);
    EXPECT_EQ(textAt("HUD/StatsPanel/Shield"), "000%");
    hud()->setAmmo(42);
    EXPECT_EQ(textAt("HUD/StatsPanel/AmmoCount"), "0042");
}

TEST_F(HudTest, AmmoTextIsFoundWhenLeftEmpty) {
    placeInterface();
    // With the reference empty the first setAmmo must pass without harm. The tick then lets the
    // HUD find the text, and the second call reaches it.
    hud()->ammoText = {};
    hud()->setAmmo(7); // nothing to write into yet
    tick();
    hud()->setAmmo(7);
    EXPECT_EQ(textAt("HUD/StatsPanel/AmmoCount"), "0007");
}

TEST_F(HudTest, GaugeFollowsTheMissionMode) {
    placeInterface();
    // Survival, PortalTouch and BodyGuard show remaining time over goal time; the kill modes show
    // kills over goal kills. The values of the other kind are there to be ignored, such as 99 s of
    // 1 s beside 5 kills of 10. 12 kills of 10 stop at a full gauge.
    struct Case { Mode mode; int kills, goalKills; float time, goalTime; float gauge; };
    const Case cases[] = {
        {Mode::Survival, 0, 0, 15.0f, 60.0f, 0.25f},  {Mode::PortalTouch, 0, 0, 30.0f, 60.0f, 0.5f},
        {Mode::BodyGuard, 0, 0, 45.0f, 60.0f, 0.75f}, {Mode::EnemyKills, 5, 10, 99.0f, 1.0f, 0.5f},
        {Mode::AmmoLimit, 2, 8, 0.0f, 0.0f, 0.25f},   {Mode::TimeLimit, 12, 10, 5.0f, 60.0f, 1.0f},
        {Mode::EnemyKills, 3, 0, 0.0f, 0.0f, 1.0f}, // no goal: the slider clamps the endless fraction
    };
    for (const Case& c : cases) {
        // The mode changes after the interface is placed, so the gauge has to read it anew in each
        // frame.
        manager->selectedMode = c.mode;
        manager->totalKills = c.kills;
        manager->goalKills = c.goalKills;
        manager->remainingTime = c.time;
        manager->goalTime = c.goalTime;
        tick();
        EXPECT_NEAR(gauge()->value(), c.gauge, 1e-5f) << hivebreak::ChallengeManager::name(c.mode);
    }
}

TEST_F(HudTest, BossGaugeFillsThenFollowsTheBossLife) {
    manager->selectedMode = Mode::BossBattle;
    placeInterface();
    auto* slider = at("HUD/ProgressSlider")->getComponent<hivebreak::ProgressSlider>();
    // With no boss yet, initialLife itself is the value shown.
    slider->initialLife = 0.4f; // filling, in the gauge's own 0..1
    tick();
    EXPECT_NEAR(gauge()->value(), 0.4f, 1e-5f);

    engine::SceneObject& bossObject = engine().createObject("Boss");
    auto* boss = bossObject.addComponent<hivebreak::BossLife>();
    boss->lifePoints = 30.0f;
    slider->boss = boss;
    // Once a boss is set, initialLife becomes the top of the scale and the boss's life the value,
    // here 30 of 60.
    slider->initialLife = 60.0f;
    tick();
    EXPECT_FLOAT_EQ(gauge()->maxValue, 60.0f);
    EXPECT_FLOAT_EQ(gauge()->value(), 30.0f);

    bossObject.remove(); // blown apart at its death
    ticks(2);
    // The slider must tell a boss that is gone from one that has not come yet, or it would go back
    // to showing initialLife and look full.
    EXPECT_FLOAT_EQ(gauge()->value(), 0.0f) << "a dead boss's gauge stays empty";
}

TEST_F(HudTest, EndlessScoreTakesOverAfterTheHighScore) {
    manager->selectedMode = Mode::Endless;
    manager->InitialHighscore = 20;
    placeInterface();
    tick();
    EXPECT_FALSE(at("HUD/ProgressSlider")->activeSelf());
    EXPECT_TRUE(at("HUD/ScorePanel")->activeSelf());
    // No kills yet, so the high score of 20 stands in the score's place.
    EXPECT_EQ(textAt("HUD/ScorePanel/Score"), "0020");
    auto* changer = at("HUD/ScorePanel/Score")->getComponent<hivebreak::TextColorChanger>();
    auto* score = at("HUD/ScorePanel/Score")->getComponent<engine::ui::Text>();
    const engine::Rgba restColor = score->color;

    // Equalling the high score does not beat it: the colours start at 21, not at 20.
    manager->totalKills = 20;
    seconds(0.5f);
    EXPECT_EQ(textAt("HUD/ScorePanel/Score"), "0020");
    EXPECT_FALSE(changer->enabled());
    EXPECT_EQ(score->color, restColor);

    manager->totalKills = 21;
    tick();
    EXPECT_EQ(textAt("HUD/ScorePanel/Score"), "0021");
    EXPECT_TRUE(changer->enabled());
    const engine::Rgba first = score->color;
    EXPECT_EQ(first, hivebreak::TextColorChanger::parseColor(changer->colors.at(0)));
    // 0.35 s lies past the first step at 0.3 s and short of the second at 0.6 s, so the second
    // colour is showing.
    seconds(0.35f);
    EXPECT_EQ(score->color, hivebreak::TextColorChanger::parseColor(changer->colors.at(1))) << "one step every 0.3 s";

    // Switching the changer off puts the text's own colour back and starts the cycle over for the
    // next time.
    changer->setEnabled(false);
    EXPECT_EQ(score->color, restColor);
    EXPECT_EQ(changer->index, 0);
}

TEST_F(HudTest, AmmoIconShowsTheWeaponInHand) {
    auto sheet = engine().resources().load<engine::render::SpriteSheet>("Sprites/UI/Icons");
    ASSERT_TRUE(sheet.ok());
    engine::SceneObject& player = engine().createObject("Player");
    player.setTag("Player");
    // Puts a weapon in the hand as a child of the tagged player, with its picture taken from the
    // shared sheet; the frame number tells one weapon from another.
    auto hold = [&](int frame) -> engine::SceneObject& {
        engine::SceneObject& weapon = engine().createObject("Weapon", &player);
        weapon.addComponent<hivebreak::WeaponOptions>()->currentAmmo = 30;
        auto* sprite = weapon.addComponent<engine::render::Sprite>();
        sprite->image = engine::AssetRef<engine::render::SpriteSheet>(sheet.value(), "Sprites/UI/Icons");
        sprite->frame = frame;
        return weapon;
    };
    // The weapon has to be there before the interface, which reads the ammunition when it is
    // created.
    engine::SceneObject& first = hold(4);
    placeInterface();
    tick();
    auto* icon = at("HUD/StatsPanel/AmmoIcon")->getComponent<engine::ui::Image>();
    EXPECT_EQ(textAt("HUD/StatsPanel/AmmoCount"), "0030"); // the held weapon's ammunition at creation
    EXPECT_EQ(icon->image.get(), sheet.value().get());
    EXPECT_EQ(icon->frame, 4);

    first.remove(); // a weapon change puts a fresh copy in the hand
    hold(2);
    // The removed weapon and the new one trade places over these frames, and the icon must end on
    // the new one without being switched off.
    ticks(2);
    EXPECT_EQ(icon->frame, 2);
    EXPECT_TRUE(icon->enabled());
}

} // namespace
