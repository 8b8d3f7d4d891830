/*
 * Lets a spawner scatter copies of a star template in front of a camera, then turns each star's
 * world position back into screen coordinates to check that it lies within the expected band.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/render/Camera.h"
#include "mission/StartSpawner.h"

namespace {

class StartSpawnerTest : public hbtest::GameFixture {
protected:
    std::vector<engine::SceneObject*> stars() {
        std::vector<engine::SceneObject*> out;
        engine().forEachObject([&](engine::SceneObject& o) {
            // The bracket matters: copies of the template have it after the name, while the field
            // object called Stars does not match.
            if (o.name().rfind("Star(", 0) == 0) out.push_back(&o);
            return true;
        });
        return out;
    }
};

TEST_F(StartSpawnerTest, ScattersItsStarsOverTheScreenOrWithinTheBand) {
    engine::SceneObject& cam = engine().createObject("Camera");
    cam.setTag("MainCamera");
    auto* camera = cam.addComponent<engine::render::Camera>();
    engine::SceneObject& field = engine().createObject("Stars");
    auto* spawner = field.addComponent<hivebreak::StartSpawner>();
    auto starTemplate = std::make_shared<engine::Template>(engine::SceneObject::create("Star"), "");
    spawner->star = engine::AssetRef<engine::Template>(starTemplate, "");
    spawner->maxStars = 12;
    spawner->mustOverride = true;
    spawner->VerticalImit = 100.0f;
    tick();
    auto made = stars();
    // Stops the test on a wrong count, since the loop below would pass without checking anything
    // if no star had been made.
    ASSERT_EQ(made.size(), 12u);
    for (auto* s : made) {
        const engine::Vec3 screen = camera->worldToScreen(s->transform().position());
        EXPECT_GE(screen.y, 99.9f);
        EXPECT_LE(screen.y, 200.1f);
        EXPECT_GE(screen.x, 0.0f);
        EXPECT_LT(screen.x, static_cast<float>(engine::render::Camera::screenWidth()));
    }
}

} // namespace
