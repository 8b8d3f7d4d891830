#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/render/Camera.h"
#include "presentation/ScreenRect.h"

namespace hivebreak {

class ParallaxLayer;

// The scene's parallax controller: each frame it moves every registered ParallaxLayer by the
// camera's motion times a factor set by the layer's depth (z > 0 behind the play layer, up to
// `backgroundMaxSpeed` at the far depth; z < 0 in front, against the camera). One at a time.
class Parallax2D : public engine::Component {
public:
    // The live controller, or nullptr.
    static Parallax2D* current;
    // Every live layer, in the order they were created.
    static std::vector<ParallaxLayer*> parallaxLayers;

    bool debug = false;                      // logs the depths and layer count, draws spans
    bool autoInit = true;                    // Init() and Play() at the first frame
    std::string autoParallaxTag;             // objects with this tag become layers at Play(); empty: none
    engine::Vec2 parallaxSpeedFactor{1, 1};  // global factor per axis
    int maxHistory = 2;                      // most tile copies a repeating layer keeps alive
    engine::ComponentRef<engine::render::Camera> cam; // followed; empty: the main camera
    float defaultMaxZDistance = 1.0f;        // non-zero: the far depth used
    float defaultMinZDistance = 1.0f;        // non-zero: the near depth used (negative to move foregrounds)
    float backgroundMaxSpeed = 1.0f;         // factor of the camera's motion at the far depth
    float foregroundMaxSpeed = 0.2f;         // factor against the camera's motion at the near depth
    float maxZDistance = 1.0f;               // far depth in use
    float minZDistance = 1.0f;               // near depth in use
    bool loop = true;                        // the follow loop runs while true
    engine::Vec3 prevPos;                    // camera position at the previous step
    ScreenRect screen;                       // the camera's view, world units

    Parallax2D() = default;
    Parallax2D(const Parallax2D& other) = default;
    // A controller dropped without its removal (an engine shut down) leaves no dangling `current`.
    ~Parallax2D() override;

    static void describe(engine::ClassBuilder<Parallax2D>& c);
    void onCreate() override;
    void onStart() override;
    void onRemove() override;

    // Takes the main camera when `cam` is empty.
    void Init();
    // Tags layers, works out the depths in use and (re)starts the follow loop.
    void Play();
    // Forgets every layer.
    void Reset();
    // Puts every layer back where it was created.
    void RestorePositions();
    // Ends the follow loop at its next step.
    void Stop();
    // The speed factor of a layer at depth z (world z of its object).
    float speedAt(float z) const;

private:
    engine::Sequence Follow();
    // The running follow loop; a copy of the controller starts without one.
    struct OwnLoop {
        engine::SequenceHandle handle;
        OwnLoop() = default;
        OwnLoop(const OwnLoop&) {}
        OwnLoop& operator=(const OwnLoop&) = delete;
    };
    OwnLoop follow_;
};

} // namespace hivebreak
