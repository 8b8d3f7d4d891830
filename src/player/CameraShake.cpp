/*
 * Turns a strength set through SetShakeValues into a burst of random kicks along one direction,
 * all within the next frame. The strength is used up by the loop, so later frames do nothing until
 * new values arrive.
 */
#include "player/CameraShake.h"

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(CameraShake);

void CameraShake::describe(engine::ClassBuilder<CameraShake>& c) {
    c.field("currentIntensity", &CameraShake::currentIntensity).field("currentDegradation", &CameraShake::currentDegradation);
    c.field("direction", &CameraShake::direction);
}

void CameraShake::SetShakeValues(float inte, float deg, engine::Vec2 dir) {
    currentIntensity = inte;
    currentDegradation = deg;
    direction = dir;
}

void CameraShake::onFrame() {
    // Without a positive step the loop would never end.
    if (currentDegradation <= 0.0f) return;
    engine::Random& random = engine::Engine::instance().random();
    // Strength 3 with degradation 1 gives kicks of 3, 2 and 1, each with its own random sign and
    // added to the position the last one left.
    while (currentIntensity > 0.0f) {
        // A draw of 0 counts as positive.
        randomDir = random.range(-32768, 32767) < 0 ? -1 : 1;
        quakeAmt = currentIntensity * static_cast<float>(randomDir);
        const engine::Vec3 p = transform().position();
        currentCameraPosition = {p.x + direction.x * quakeAmt, p.y + direction.y * quakeAmt, p.z};
        transform().setPosition(currentCameraPosition);
        currentIntensity -= currentDegradation;
    }
}

} // namespace hivebreak
