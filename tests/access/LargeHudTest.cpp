// The large HUD: the mission's band and readouts drawn twice their size, the band's left
// readouts where they were, the right-hand gauge dropped under the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "access/Accessibility.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/MissionUiFixture.h"

namespace {

using hivebreak::access::Accessibility;

constexpr int kW = engine::render::kReferenceWidth;
constexpr int kH = engine::render::kReferenceHeight;

struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    int height() const { return y1 - y0 + 1; }
    int width() const { return x1 - x0 + 1; }
};

class LargeHud : public hbtest::MissionUiFixture {
protected:
    std::vector<std::uint32_t> frame() {
        auto* r = engine().system<engine::render::Renderer>();
        std::vector<std::uint32_t> f;
        r->drawFrame();
        EXPECT_TRUE(r->backend().readFrame(f));
        return f;
    }
    // Where the pixels of one colour lie in a part of the picture (target pixels, y down).
    static Box boxOf(const std::vector<std::uint32_t>& f, std::uint32_t rgb, int xEnd, int yEnd) {
        Box b;
        for (int y = 0; y < yEnd; ++y)
            for (int x = 0; x < xEnd; ++x)
                if ((f[static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)] >> 8) == rgb) {
                    b.x0 = std::min(b.x0, x); b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x); b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    // The interface as a mission with `large` shows it: its clock's letters, its band's edge and
    // the gauge's screen rectangle.
    struct Look { Box letters, edge; engine::Rect gauge; };
    Look look(bool large) {
        Accessibility::set(Accessibility::Setting::LargeHud, large);
        if (ui) ui->remove();
        tick();
        placeInterface();
        tick();
        const auto f = frame();
        Look l;
        l.letters = boxOf(f, 0xf2f0e8, large ? 136 : 68, 80); // the clock's "00:00", before the kills
        l.edge = boxOf(f, 0x3c3a4f, kW, 80);      // the band's bottom line
        l.gauge = at("HUD/ProgressSlider")->getComponent<engine::ui::RectTransform>()->screenRect();
        return l;
    }
};

TEST_F(LargeHud, DrawsTheBandAndItsReadoutsTwiceTheirSize) {
    const Look normal = look(false);
    const Look large = look(true);
    ASSERT_GT(normal.letters.height(), 4);
    EXPECT_NEAR(large.letters.height(), 2 * normal.letters.height(), 1);
    EXPECT_NEAR(large.letters.width(), 2 * normal.letters.width(), 2);
    EXPECT_NEAR(large.letters.x0, 2 * normal.letters.x0, 1) << "the clock stays at the left, twice as far in";
    EXPECT_EQ(normal.edge.y1, 19);
    EXPECT_EQ(large.edge.y1, 39) << "the band is 40 pixels deep";
    EXPECT_EQ(large.edge.width(), kW) << "and still spans the screen";
    EXPECT_FLOAT_EQ(large.gauge.height, 2 * normal.gauge.height);
    EXPECT_FLOAT_EQ(large.gauge.xMax(), kW - 2 * (kW - normal.gauge.xMax())) << "the gauge keeps to the right";
    EXPECT_LT(large.gauge.yMax(), kH - 40.0f) << "under the band, clear of the left readouts";

    EXPECT_EQ(look(false).letters.height(), normal.letters.height()) << "off again: the usual HUD";
}

} // namespace
