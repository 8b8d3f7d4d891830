/*
 * Moves registered layers with the camera at speeds that depend on their depth. A single active
 * instance owns the shared layer list. Play works out the depth range and starts the Follow
 * sequence, which each frame measures how far the camera moved and shifts every layer by a share
 * of that. Init should find the camera first, but Follow waits for one if none exists yet.
 */
#include "presentation/Parallax2D.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/NumberText.h"
#include "presentation/ParallaxLayer.h"

namespace hivebreak {

HB_COMPONENT(Parallax2D);

Parallax2D* Parallax2D::current = nullptr;
std::vector<ParallaxLayer*> Parallax2D::parallaxLayers;

void Parallax2D::describe(engine::ClassBuilder<Parallax2D>& c) {
    c.field("debug", &Parallax2D::debug)
        .field("autoInit", &Parallax2D::autoInit)
        .field("autoParallaxTag", &Parallax2D::autoParallaxTag)
        .field("parallaxSpeedFactor", &Parallax2D::parallaxSpeedFactor)
        .field("maxHistory", &Parallax2D::maxHistory)
        .field("cam", &Parallax2D::cam)
        .field("defaultMaxZDistance", &Parallax2D::defaultMaxZDistance)
        .field("defaultMinZDistance", &Parallax2D::defaultMinZDistance)
        .field("backgroundMaxSpeed", &Parallax2D::backgroundMaxSpeed)
        .field("foregroundMaxSpeed", &Parallax2D::foregroundMaxSpeed)
        .field("maxZDistance", &Parallax2D::maxZDistance)
        .field("minZDistance", &Parallax2D::minZDistance);
    c.method("Init", &Parallax2D::Init)
        .method("Play", &Parallax2D::Play)
        .method("Reset", &Parallax2D::Reset)
        .method("RestorePositions", &Parallax2D::RestorePositions)
        .method("Stop", &Parallax2D::Stop);
}

Parallax2D::~Parallax2D() {
    // A rejected duplicate must not clear the list that the active instance is using.
    if (current != this) return;
    current = nullptr;
    parallaxLayers.clear();
}

void Parallax2D::onCreate() {
    if (current && current != this) {
        engine::Log::error("Only 1x Parallax2D script may be active at a time. Delete the current Parallax2D script "
                           "before creating a new one. Aborting.");
        // Returning without touching current leaves the first instance in charge.
        object().remove();
        return;
    }
    current = this;
}

void Parallax2D::onStart() {
    // Keeps a rejected duplicate from starting should its start still be called.
    if (current != this || !autoInit) return;
    Init();
    Play();
}

void Parallax2D::onRemove() {
    if (current != this) return;
    Reset();
    current = nullptr;
}

void Parallax2D::Init() {
    if (!cam) cam = engine::render::Camera::main();
}

void Parallax2D::Play() {
    if (!autoParallaxTag.empty()) {
        for (engine::SceneObject* o : engine::Engine::instance().findAllWithTag(autoParallaxTag))
            if (!o->getComponent<ParallaxLayer>()) o->addComponent<ParallaxLayer>();
    }
    // The range only widens from the values already held, so an earlier Play's extremes carry over
    // unless a default below replaces them.
    for (ParallaxLayer* layer : parallaxLayers) {
        const float z = layer->transform().position().z;
        if (z > maxZDistance) maxZDistance = z;
        if (z < minZDistance) minZDistance = z;
    }
    // A default of 0 means "use the measured depth".
    if (defaultMaxZDistance != 0.0f) maxZDistance = defaultMaxZDistance;
    if (defaultMinZDistance != 0.0f) minZDistance = defaultMinZDistance;
    if (debug) engine::Log::debug("Max Min: " + engine::shortestNumber(minZDistance) + ", Max: " + engine::shortestNumber(maxZDistance));
    // Stopping the earlier sequence first keeps a second Play from moving the layers twice per
    // frame.
    stopSequence(follow_.handle);
    follow_.handle = startSequence(Follow());
}

void Parallax2D::Reset() { parallaxLayers.clear(); }

void Parallax2D::RestorePositions() {
    for (ParallaxLayer* layer : parallaxLayers) layer->transform().setPosition(layer->originPos);
}

// Follow sees this when it next resumes and ends without moving the layers again.
void Parallax2D::Stop() { loop = false; }

float Parallax2D::speedAt(float z) const {
    // Depth 50 in a range of 100 gives half of backgroundMaxSpeed; with a range of 0 the full
    // speed is used.
    if (z > 0.0f) return engine::math::lerp(0.0f, backgroundMaxSpeed, maxZDistance != 0.0f ? z / maxZDistance : 1.0f);
    // Depth and minimum are both negative here, so their ratio is positive: -5 of -10 gives minus
    // half of foregroundMaxSpeed, which moves the layer against the camera. Depth 0 does not move.
    return -engine::math::lerp(0.0f, foregroundMaxSpeed, minZDistance != 0.0f ? z / minZDistance : 0.0f);
}

engine::Sequence Parallax2D::Follow() {
    // Set again on each start because Stop leaves it false.
    loop = true;
    // A scene whose camera arrives after the backdrop waits for it.
    if (!cam) co_await engine::waitUntil([this] {
        if (!cam) cam = engine::render::Camera::main();
        return static_cast<bool>(cam);
    });
    // The starting point for the first delta; without it the layers would jump by the camera's
    // whole offset.
    prevPos = cam->transform().position();
    screen.UpdateBoundary(*cam.get());
    // Iterating over a copy keeps this loop valid if a setup changes the shared list.
    const std::vector<ParallaxLayer*> layers = parallaxLayers;
    for (ParallaxLayer* layer : layers) layer->ParallaxSetup();
    if (debug) engine::Log::debug("Layer count: " + std::to_string(parallaxLayers.size()));
    for (;;) {
        co_await engine::nextFrame();
        // Fetched anew after every wait, since the camera may have gone in the meantime.
        engine::render::Camera* camera = cam.get();
        if (!loop || !camera) co_return;
        screen.UpdateBoundary(*camera);
        const engine::Vec3 pos = camera->transform().position();
        const engine::Vec3 delta = pos - prevPos;
        // An index checked against the current size copes with the list changing during an update,
        // where an iterator could be invalidated.
        for (std::size_t i = 0; i < parallaxLayers.size(); ++i) {
            ParallaxLayer* layer = parallaxLayers[i];
            const float f = speedAt(layer->transform().position().z);
            // A camera move of 10 at speed 0.5 with both factors 1 shifts the layer by 5.
            const engine::Vec2 change{delta.x * f * parallaxSpeedFactor.x * layer->speedFactor.x,
                                      delta.y * f * parallaxSpeedFactor.y * layer->speedFactor.y};
            layer->transform().translate({change.x, change.y, 0.0f});
            layer->ParallaxUpdate(change);
        }
        prevPos = pos;
    }
}

} // namespace hivebreak
