#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "presentation/Parallax2D.h"
#include "presentation/ParallaxLayer.h"

namespace {

using engine::Vec3;
using engine::render::Screen;
using hivebreak::Parallax2D;
using hivebreak::ParallaxLayer;

constexpr float kPiece = 128.0f; // a jungle backdrop piece's width

class ParallaxTest : public hbtest::GameFixture {
protected:
    ~ParallaxTest() override { Screen::instance().setDeviceSize(1280, 720); }

    engine::render::Camera* camera(Vec3 at = {300, 162, -10}) {
        engine::SceneObject& o = engine().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        return o.addComponent<engine::render::Camera>();
    }
    // A controller that is not started yet, so a test can set it up first.
    Parallax2D* controller(const std::string& name = "Parallax") {
        auto* p = engine().createObject(name).addComponent<Parallax2D>();
        p->autoInit = false;
        return p;
    }
    // A layer at `at` with one child piece of the jungle's sky.
    ParallaxLayer* layer(Vec3 at, bool repeat = false) {
        engine::SceneObject& o = engine().createObject("Layer");
        o.transform().setPosition(at);
        engine::SceneObject& piece = engine().createObject("Piece", &o);
        piece.transform().setLocalPosition({});
        auto* sprite = piece.addComponent<engine::render::Sprite>();
        auto sheet = engine().resources().load<engine::render::SpriteSheet>("Sprites/Backgrounds/Jungle");
        EXPECT_TRUE(sheet.ok());
        if (sheet.ok()) sprite->image = {sheet.value(), "Sprites/Backgrounds/Jungle"};
        auto* l = o.addComponent<ParallaxLayer>();
        l->repeat = repeat;
        return l;
    }
    void moveCamera(engine::render::Camera& cam, float dx, float dy = 0.0f) {
        cam.transform().translate({dx, dy, 0.0f});
        tick();
    }
};

// The live tile copies of a repeating layer: active children other than the template.
std::vector<engine::Rect> tiles(const ParallaxLayer& layer) {
    std::vector<engine::Rect> out;
    for (const auto& child : layer.object().children()) {
        if (!child->activeSelf() || child->removalPending()) continue;
        if (auto* s = child->getComponent<engine::render::Sprite>()) out.push_back(s->bounds());
    }
    std::sort(out.begin(), out.end(), [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
    return out;
}

// Pieces meet edge to edge, no gap and no overlap, and cover [left, right].
void expectCovers(const std::vector<engine::Rect>& pieces, float left, float right) {
    ASSERT_FALSE(pieces.empty());
    for (std::size_t i = 1; i < pieces.size(); ++i) EXPECT_NEAR(pieces[i].x, pieces[i - 1].xMax(), 1e-2f) << "between pieces " << i - 1 << " and " << i;
    EXPECT_LE(pieces.front().x, left);
    EXPECT_GE(pieces.back().xMax(), right);
}

// A layer moves by the camera's motion times its depth's share: behind the play layer up to
// the far depth's speed, in front against the camera when the near depth is negative.
TEST_F(ParallaxTest, ALayerFollowsTheCameraByItsDepth) {
    struct Case { const char* name; float z, defaultMin, defaultMax; engine::Vec2 layerFactor; float expectX, expectY; };
    // The camera moves by (40, 20) in every case.
    const Case cases[] = {
        {"half the far depth: half the motion", 0.5f, 1, 1, {1, 1}, 20, 10},
        {"at the far depth: with the camera", 1.0f, 1, 1, {1, 1}, 40, 20},
        {"beyond the far depth: clamped", 3.0f, 1, 1, {1, 1}, 40, 20},
        {"a deeper far depth: a fifth", 2.0f, 1, 10, {1, 1}, 8, 4},
        {"the play layer stays", 0.0f, 1, 1, {1, 1}, 0, 0},
        {"in front with the default near depth: stays", -0.5f, 1, 1, {1, 1}, 0, 0},
        {"in front of a negative near depth: against the camera", -0.5f, -1, 1, {1, 1}, -4, -2},
        {"the layer's own factor per axis", 0.5f, 1, 1, {0.5f, 0}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cam = camera({0, 0, -10});
        Parallax2D* p = controller();
        p->defaultMinZDistance = c.defaultMin;
        p->defaultMaxZDistance = c.defaultMax;
        ParallaxLayer* l = layer({100, 50, c.z});
        l->speedFactor = c.layerFactor;
        tick();
        p->Init();
        p->Play();
        moveCamera(*cam, 40, 20);
        const Vec3 at = l->transform().position();
        EXPECT_NEAR(at.x, 100 + c.expectX, 1e-4f);
        EXPECT_NEAR(at.y, 50 + c.expectY, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, c.z);
        // The global factor scales every layer on its axis.
        p->parallaxSpeedFactor = {0, 2};
        moveCamera(*cam, 40, 20);
        EXPECT_NEAR(l->transform().position().x, 100 + c.expectX, 1e-4f);
        EXPECT_NEAR(l->transform().position().y, 50 + c.expectY * 3, 1e-4f);
        cam->object().remove();
        p->object().remove();
        l->object().remove();
        tick();
    }
}

// The depths in use come from the layers unless the scene sets them.
TEST_F(ParallaxTest, PlayTakesTheDepthsFromTheLayersUnlessSet) {
    camera();
    Parallax2D* p = controller();
    p->defaultMaxZDistance = 0;
    p->defaultMinZDistance = 0;
    p->debug = true;
    layer({0, 0, 6});
    layer({0, 0, -3});
    layer({0, 0, 2});
    tick();
    p->Init();
    p->Play();
    EXPECT_FLOAT_EQ(p->maxZDistance, 6);
    EXPECT_FLOAT_EQ(p->minZDistance, -3);
    EXPECT_TRUE(log.contains("Max Min: -3, Max: 6", engine::LogLevel::Debug));
    EXPECT_TRUE(log.contains("Layer count: 3", engine::LogLevel::Debug));
    EXPECT_NEAR(p->speedAt(3), 0.5f, 1e-6f);
    EXPECT_NEAR(p->speedAt(-3), -0.2f, 1e-6f);
}

// Stop ends the follow loop, RestorePositions puts the layers back, Play starts again from
// where the camera is then.
TEST_F(ParallaxTest, StopRestoreAndPlayAgain) {
    auto* cam = camera({0, 0, -10});
    Parallax2D* p = controller();
    ParallaxLayer* l = layer({10, 20, 0.5f});
    tick();
    p->Init();
    p->Play();
    moveCamera(*cam, 100);
    EXPECT_NEAR(l->transform().position().x, 60, 1e-4f);
    p->Stop();
    moveCamera(*cam, 100);
    moveCamera(*cam, 100);
    EXPECT_NEAR(l->transform().position().x, 60, 1e-4f);
    p->RestorePositions();
    EXPECT_EQ(l->transform().position(), (Vec3{10, 20, 0.5f}));
    p->Play();
    moveCamera(*cam, -40);
    EXPECT_NEAR(l->transform().position().x, -10, 1e-4f);
}

// One controller a scene: a second logs the error and takes itself away; the first goes on.
TEST_F(ParallaxTest, ASecondControllerRemovesItself) {
    auto* cam = camera({0, 0, -10});
    Parallax2D* first = controller("First");
    ParallaxLayer* l = layer({0, 0, 0.5f});
    tick();
    first->Init();
    first->Play();
    Parallax2D* second = controller("Second");
    EXPECT_TRUE(log.contains("Only 1x Parallax2D script may be active at a time. Delete the current Parallax2D script "
                             "before creating a new one. Aborting.",
                             engine::LogLevel::Error));
    EXPECT_TRUE(second->object().removalPending());
    tick();
    EXPECT_EQ(Parallax2D::current, first);
    EXPECT_EQ(Parallax2D::parallaxLayers.size(), 1u);
    moveCamera(*cam, 10);
    EXPECT_NEAR(l->transform().position().x, 5, 1e-4f);
    // Its removal clears the list, so the next scene starts empty.
    first->object().remove();
    tick();
    EXPECT_EQ(Parallax2D::current, nullptr);
    EXPECT_TRUE(Parallax2D::parallaxLayers.empty());
}

TEST_F(ParallaxTest, ARepeatingLayerWithoutAChildSpriteStopsRepeating) {
    camera();
    Parallax2D* p = controller();
    engine::SceneObject& o = engine().createObject("Layer");
    auto* sprite = o.addComponent<engine::render::Sprite>();
    sprite->image = {engine().resources().load<engine::render::SpriteSheet>("Sprites/Backgrounds/Jungle").value(), "Sprites/Backgrounds/Jungle"};
    auto* l = o.addComponent<ParallaxLayer>();
    l->repeat = true;
    tick();
    p->Init();
    p->Play();
    EXPECT_TRUE(log.contains("ParallaxLayer was marked as repeat, but no child element with SpriteRenderer was found to "
                             "repeat. Disabling repeat.",
                             engine::LogLevel::Error));
    EXPECT_FALSE(l->repeat);
    EXPECT_TRUE(o.children().empty());
}

// With maxHistory 2 a long scroll keeps exactly two copies, dropping the oldest on the far side.
TEST_F(ParallaxTest, ALongScrollKeepsMaxHistoryCopies) {
    auto* cam = camera({0, 0, -10});
    Parallax2D* p = controller();
    ParallaxLayer* l = layer({0, 0, 0.5f}, true);
    tick();
    p->Init();
    p->Play();
    for (int i = 0; i < 200; ++i) {
        moveCamera(*cam, 50);
        ASSERT_EQ(l->buddies.size(), 2u) << "frame " << i;
    }
    tick(); // the dropped copies go at the end of the frame
    const auto pieces = tiles(*l);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[1].x, pieces[0].xMax(), 1e-2f);
    EXPECT_NEAR(l->rect.x, pieces[0].x, 1e-2f);
    EXPECT_NEAR(l->rect.xMax(), pieces[1].xMax(), 1e-2f);
}

// Random gaps and heights keep the copies apart by a gap in range, the span still covering the view.
TEST_F(ParallaxTest, RandomGapsStayInRange) {
    auto* cam = camera({0, 0, -10});
    Parallax2D* p = controller();
    p->maxHistory = 12;
    ParallaxLayer* l = layer({0, 100, 0.5f}, true);
    l->randomDistance = true;
    l->randomYOffset = true;
    tick();
    p->Init();
    p->Play();
    for (int i = 0; i < 30; ++i) moveCamera(*cam, 60);
    tick();
    auto pieces = tiles(*l);
    ASSERT_GE(pieces.size(), 3u);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const float gap = pieces[i].x - pieces[i - 1].xMax();
        EXPECT_GE(gap, l->minDistance - 1e-3f);
        EXPECT_LE(gap, l->maxDistance + 1e-3f);
    }
    for (const auto& r : pieces) EXPECT_LE(std::abs(r.center().y - (100 + cam->transform().position().y * 0.5f)), (l->maxYOffset - l->minYOffset) * 0.5f + 1e-3f);
}

// The jungle backdrop's repeating layers meet edge to edge and cover the whole view on every
// screen shape, wherever the camera goes, far to the left and far to the right.
TEST_F(ParallaxTest, TheJungleBackdropTilesWithoutAGapAtAnyCameraX) {
    struct Shape { const char* name; int w, h; };
    const Shape shapes[] = {{"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 1440, 1080}, {"3:1", 2160, 720}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        Screen::instance().setDeviceSize(s.w, s.h);
        auto* cam = camera();
        cam->orthographicSize = 180;
        engine::SceneObject* backdrop = spawn("Prefabs/Backdrops/Jungle");
        ASSERT_NE(backdrop, nullptr);
        tick();
        std::vector<ParallaxLayer*> repeating;
        for (ParallaxLayer* l : Parallax2D::parallaxLayers) if (l->repeat) repeating.push_back(l);
        ASSERT_EQ(repeating.size(), 7u);
        const float halfWidth = 180.0f * static_cast<float>(Screen::current().width) / static_cast<float>(Screen::current().height);
        // Steps of a few sizes, fractions included, out to either side and back past the start.
        const float steps[] = {37.25f, 301.5f, -301.5f, -501.75f, 9.0f, 501.75f};
        for (float step : steps) {
            for (int i = 0; i < 40; ++i) {
                moveCamera(*cam, step);
                const float x = cam->transform().position().x;
                for (ParallaxLayer* l : repeating) {
                    SCOPED_TRACE(l->object().name() + " at camera x " + std::to_string(x));
                    expectCovers(tiles(*l), x - halfWidth, x + halfWidth);
                    ASSERT_LE(static_cast<int>(l->buddies.size()), Parallax2D::current->maxHistory);
                    if (HasFailure()) return;
                }
            }
        }
        backdrop->remove();
        cam->object().remove();
        tick();
    }
}

// The arena's camera keeps the backdrop framed as it was laid out; the menu scene's one
// controller survives its scene being opened again.
TEST_F(ParallaxTest, TheMainMenuBackdropIsLiveAcrossSceneChanges) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(engine().scenes().loadSceneNow(1).ok());
        ticks(3);
        ASSERT_NE(Parallax2D::current, nullptr);
        EXPECT_EQ(Parallax2D::parallaxLayers.size(), 8u);
        EXPECT_FALSE(log.containsFragment("Only 1x Parallax2D"));
    }
}

// Readability: nothing in the jungle backdrop is as bright as the play layer's moss and leaves
// (the leaf ramp's second step, #2d6a3e, luminance 0.35), so walkers and shots stand out.
TEST_F(ParallaxTest, TheJungleBackdropStaysDarkerThanThePlayLayer) {
    camera();
    engine::SceneObject* backdrop = spawn("Prefabs/Backdrops/Jungle");
    ASSERT_NE(backdrop, nullptr);
    const auto luminance = [](std::uint32_t rgba) {
        const auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
        return 0.2126f * channel(24) + 0.7152f * channel(16) + 0.0722f * channel(8);
    };
    int pieces = 0;
    for (auto* sprite : backdrop->getComponentsInChildren<engine::render::Sprite>(true)) {
        const auto& sheet = *sprite->image;
        const auto& f = sheet.frame(sprite->frame);
        SCOPED_TRACE(sprite->image.path() + " frame " + std::to_string(sprite->frame));
        float brightest = 0.0f;
        for (int y = 0; y < sheet.frameHeight(); ++y)
            for (int x = 0; x < sheet.frameWidth(); ++x) {
                const std::uint32_t p = sheet.pixel(f.rect.x + x, f.rect.y + y);
                if ((p & 0xff) != 0) brightest = std::max(brightest, luminance(p));
            }
        EXPECT_LT(brightest, 0.25f);
        ++pieces;
    }
    EXPECT_EQ(pieces, 8);
}

} // namespace
