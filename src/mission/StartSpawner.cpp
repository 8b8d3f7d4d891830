/*
 * Scatters copies of a template at random screen points once, at start, converting each point to
 * world space through the main camera.
 */
#include "mission/StartSpawner.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace hivebreak {

HB_COMPONENT(StartSpawner);

void StartSpawner::describe(engine::ClassBuilder<StartSpawner>& c) {
    c.field("star", &StartSpawner::star).field("maxStars", &StartSpawner::maxStars);
    c.field("VerticalImit", &StartSpawner::VerticalImit).field("mustOverride", &StartSpawner::mustOverride);
}

void StartSpawner::onStart() {
    engine::render::Camera* camera = engine::render::Camera::main();
    if (!star || !camera) return;
    engine::Engine& e = engine::Engine::instance();
    engine::Random& random = e.random();
    const int width = engine::render::Camera::screenWidth();
    const int height = engine::render::Camera::screenHeight();
    for (int i = 0; i < maxStars; ++i) {
        const float x = static_cast<float>(random.range(0, width));
        // Both choices are screen heights, not world ones: VerticalImit 300 gives 300 to 600,
        // whatever the screen's height.
        const float y = mustOverride ? random.range(VerticalImit, 2.0f * VerticalImit)
                                     : static_cast<float>(random.range(0, height));
        // Half the far plane keeps the stars short of it: farPlane 100 gives a depth of 50.
        const engine::Vec3 at = camera->screenToWorld({x, y, camera->farPlane * 0.5f});
        e.instantiate(*star, at, transform().rotation());
    }
}

} // namespace hivebreak
