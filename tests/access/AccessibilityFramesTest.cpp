// Each accessibility setting changes the picture where it says and nowhere else: frames of the
// real templates drawn headless with the setting off and on, compared pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "access/Accessibility.h"
#include "enemies/EnemyLife.h"
#include "engine/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/PreferenceStore.h"
#include "player/ScreenShake.h"
#include "progress/Settings.h"

namespace {

using hivebreak::access::Accessibility;
using Setting = Accessibility::Setting;
using Frame = std::vector<std::uint32_t>;

constexpr int kW = engine::render::kReferenceWidth;
constexpr int kH = engine::render::kReferenceHeight;
constexpr std::uint32_t kBlack = 0x000000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kYellow = 0xffff00ffu;

class AccessibilityFrames : public hbtest::GameFixture {
protected:
    // A camera over the origin clearing to black, one world unit per pixel.
    void placeCamera() {
        auto& o = engine().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        o.addComponent<engine::render::Camera>()->backgroundColor = engine::Rgba::black();
    }
    // A sprite of the flea's sheet on a layer, at x.
    engine::SceneObject& plainSprite(const std::string& layer, float x) {
        auto& o = engine().createObject("Plain");
        o.setLayer(*engine::Layers::table().find(layer));
        o.transform().setPosition({x, 0, 0});
        auto* s = o.addComponent<engine::render::Sprite>();
        auto sheet = engine().resources().load<engine::render::SpriteSheet>("Sprites/Enemies/Flea");
        EXPECT_TRUE(sheet.ok());
        if (sheet) s->image = engine::AssetRef<engine::render::SpriteSheet>(sheet.value(), "Sprites/Enemies/Flea");
        return o;
    }
    static void set(Setting s, bool on) { Accessibility::set(s, on); }
    // Draws now and reads the picture (opaque).
    Frame draw() {
        auto* r = engine().system<engine::render::Renderer>();
        Frame f;
        r->drawFrame();
        EXPECT_TRUE(r->backend().readFrame(f));
        for (auto& p : f) p |= 0xffu;
        return f;
    }
    static std::uint32_t at(const Frame& f, int x, int y) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) return kBlack;
        return f[static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)];
    }
    // Pixels that changed from `before` to `after` in the columns [x0, x1).
    static int changed(const Frame& before, const Frame& after, int x0 = 0, int x1 = kW) {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = x0; x < x1; ++x) n += at(before, x, y) != at(after, x, y);
        return n;
    }
    // "" when every pixel that changed is `colour`, was background before and touches the
    // art of `before` (a ring one pixel out), and at least `least` pixels did; else the first fault.
    static std::string onlyARing(const Frame& before, const Frame& after, std::uint32_t colour, int least = 8) {
        return onlyARing(before, after, [colour](std::uint32_t p) { return p == colour; }, least);
    }
    // `reach`: how many target pixels wide one art pixel of the ring is drawn (a grown sprite's more).
    static std::string onlyARing(const Frame& before, const Frame& after, const std::function<bool(std::uint32_t)>& colour,
                                 int least, int reach = 1) {
        int ring = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (at(before, x, y) == at(after, x, y)) continue;
                std::string where = " at (";
                where += std::to_string(x);
                where += ", ";
                where += std::to_string(y);
                where += ")";
                if (!colour(at(after, x, y))) return "a changed pixel not in the ring's colour" + where;
                if (at(before, x, y) != kBlack) return "the art itself changed" + where;
                bool touches = false;
                for (int d = 1; d <= reach && !touches; ++d)
                    touches = at(before, x - d, y) != kBlack || at(before, x + d, y) != kBlack ||
                              at(before, x, y - d) != kBlack || at(before, x, y + d) != kBlack;
                if (!touches) return "a ring pixel off the art's edge" + where;
                ++ring;
            }
        if (ring >= least) return "";
        std::string few = "only ";
        few += std::to_string(ring);
        few += " ring pixels";
        return few;
    }
};

TEST_F(AccessibilityFrames, EnemiesAndEnemyShotsAreRingedInTheHighContrastColour) {
    placeCamera();
    ASSERT_TRUE(spawn("Prefabs/Enemies/Flea", {-80, 0, 0}));
    plainSprite("EnemyAmmo", 0);
    plainSprite("Player", 80);
    const Frame plain = draw();

    set(Setting::Outlines, true);
    const Frame ringed = draw();
    EXPECT_EQ(onlyARing(plain, ringed, kYellow, 20), "");
    EXPECT_GT(changed(plain, ringed, 0, kW / 2 - 30), 8) << "the flea is ringed";
    EXPECT_GT(changed(plain, ringed, kW / 2 - 30, kW / 2 + 30), 8) << "the enemy shot is ringed";
    EXPECT_EQ(changed(plain, ringed, kW / 2 + 30, kW), 0) << "the character is not";

    set(Setting::Outlines, false);
    EXPECT_EQ(changed(plain, draw()), 0);
}

// The hit flash turns the whole enemy white; without full flashes the art stays and a white ring
// shows the hit instead.
TEST_F(AccessibilityFrames, AHitFlashBecomesAWhiteRing) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "no flashes" : "flashes");
        set(Setting::NoFlashes, calm);
        placeCamera();
        engine::SceneObject* flea = spawn("Prefabs/Enemies/Flea");
        ASSERT_TRUE(flea);
        const Frame before = draw();
        flea->getComponent<hivebreak::EnemyLife>()->takeDamage(0.001f, 1);
        const Frame hit = draw();
        if (calm) {
            EXPECT_EQ(onlyARing(before, hit, kWhite), "");
        } else {
            int art = 0, white = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (at(before, x, y) == kBlack) {
                        EXPECT_EQ(at(hit, x, y), kBlack) << "nothing round the flash";
                        continue;
                    }
                    ++art;
                    white += at(hit, x, y) == kWhite;
                }
            EXPECT_GT(art, 20);
            EXPECT_EQ(white, art) << "the whole flea flashes white";
        }
        flea->remove();
        engine().find("Main Camera")->remove();
        tick();
    }
}

// Pixels lit (not background) in a frame.
int lit(const std::vector<std::uint32_t>& f) {
    int n = 0;
    for (std::uint32_t p : f) n += (p | 0xffu) != kBlack;
    return n;
}

// A blast flickers between its art and black every drawn frame; without full flashes it shows
// its art in every frame, ringed in white.
TEST_F(AccessibilityFrames, ABlastStopsFlickering) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "no flashes" : "flashes");
        set(Setting::NoFlashes, calm);
        placeCamera();
        engine::SceneObject* blast = spawn("Prefabs/Effects/Explosion");
        ASSERT_TRUE(blast);
        int darkest = kW * kH, brightest = 0;
        for (int i = 0; i < 4; ++i) {
            tick();
            const Frame f = draw();
            darkest = std::min(darkest, lit(f));
            brightest = std::max(brightest, lit(f));
        }
        ASSERT_GT(brightest, 50);
        if (calm) {
            EXPECT_GT(darkest, brightest / 4) << "no black frame";
            // The same blast without its ring: the ring is all that differs, white as the
            // fading blast is (a grey over the black).
            const Frame ringed = draw();
            blast->getComponent<engine::render::Sprite>()->outline = engine::Rgba::clear();
            const Frame bare = draw();
            auto fadedWhite = [](std::uint32_t p) {
                const std::uint32_t r = p >> 24, g = (p >> 16) & 0xffu, b = (p >> 8) & 0xffu;
                return r == g && g == b && r >= 0xa0u;
            };
            EXPECT_EQ(onlyARing(bare, ringed, fadedWhite, 20, 2), "") << "grown a third: rings up to 2 pixels wide";
        } else {
            EXPECT_LT(darkest, brightest / 10) << "a black frame between lit ones";
        }
        blast->remove();
        engine().find("Main Camera")->remove();
        tick();
    }
}

TEST_F(AccessibilityFrames, NoShakeHoldsThePicture) {
    hivebreak::Settings::setScreenshakePref(1);
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "no shake" : "shake");
        set(Setting::NoShake, calm);
        placeCamera();
        plainSprite("Default", 0);
        tick();
        const Frame still = draw();
        engine::SceneObject& gun = engine().createObject("Gun");
        auto* shake = gun.addComponent<hivebreak::ScreenShake>();
        shake->intensity = 4.0f;
        shake->setCameraShake();
        tick();
        const Frame after = draw();
        if (calm) EXPECT_EQ(changed(still, after), 0);
        else EXPECT_GT(changed(still, after), 0);
        engine().find("Main Camera")->remove();
        engine().find("Plain")->remove();
        gun.remove();
        seconds(2.0f);
    }
}

// Slow practice is a setting of its own: only the practice mode asks for its speed.
TEST(AccessibilitySettings, ThePresetSwitchesEverySettingAndSlowPracticeOnlyScalesPractice) {
    platform::PreferenceStore::Installation store(std::make_unique<platform::PreferenceStore>());
    EXPECT_FALSE(Accessibility::presetOn());
    EXPECT_FLOAT_EQ(Accessibility::practicePace(), 1.0f);
    Accessibility::setPreset(true);
    for (Setting s : Accessibility::kAll) EXPECT_TRUE(Accessibility::isOn(s)) << Accessibility::key(s);
    EXPECT_TRUE(Accessibility::presetOn());
    EXPECT_FLOAT_EQ(Accessibility::practicePace(), 0.8f);
    EXPECT_FLOAT_EQ(Accessibility::hudScale(), 2.0f);
    Accessibility::set(Setting::LargeHud, false);
    EXPECT_FALSE(Accessibility::presetOn()) << "one setting off: the preset no longer holds";
    EXPECT_FLOAT_EQ(Accessibility::hudScale(), 1.0f);
    Accessibility::setPreset(false);
    for (Setting s : Accessibility::kAll) EXPECT_FALSE(Accessibility::isOn(s)) << Accessibility::key(s);
}

} // namespace
