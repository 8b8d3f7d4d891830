#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

// One depth of a backdrop, moved by the scene's Parallax2D. With `repeat` its first child
// sprite becomes a template and copies of it are laid side by side to cover the camera's view
// wherever it goes, oldest copies dropped on the far side.
class ParallaxLayer : public engine::Component {
public:
    // World units past the view's edge that a repeating layer keeps covered.
    static float repeatPadding;

    engine::Rect rect;                          // world span of the tile copies
    engine::Vec3 originPos;                     // world position at creation
    engine::ComponentRef<engine::render::Sprite> repeatSprite; // the tiled child (the template)
    bool debug = false;                         // draws the span each frame
    engine::Vec2 speedFactor{1, 1};             // per-layer factor per axis
    bool motorized = false;                     // also drifts by itself along x
    float moveSpeed = 0.7f;                     // drift, world units a second
    bool repeat = false;                        // tile the child sprite sideways
    std::vector<engine::ObjectRef> buddies;     // live tile copies, left to right
    bool randomDistance = false;                // a random gap between copies
    float minDistance = 2.0f, maxDistance = 7.0f; // gap range, world units
    bool randomYOffset = false;                 // shift each copy up or down at random
    float minYOffset = 0.2f, maxYOffset = 5.0f; // offset range, world units

    ParallaxLayer() = default;
    ParallaxLayer(const ParallaxLayer& other) = default;
    // Leaves the shared list even when dropped without its removal.
    ~ParallaxLayer() override;

    static void describe(engine::ClassBuilder<ParallaxLayer>& c);
    void onCreate() override;
    void onRemove() override;

    // Makes the first tiles so that the controller's view is covered; only with `repeat`.
    void ParallaxSetup();
    // After the controller moved the layer by `change` (world units): drift, and add one
    // tile on a side that no longer covers the view.
    void ParallaxUpdate(engine::Vec2 change);
    void AddRightBuddy();
    void AddLeftBuddy();

private:
    // Makes an active copy of the template under this layer.
    engine::SceneObject* copyTemplate();
    // Puts a new copy `step` beside its neighbour (or at world x `worldX` if it has none) and
    // switches it on.
    void place(engine::SceneObject& made, engine::SceneObject* neighbour, float worldX, float step);
    // Gap and vertical shift of the next copy.
    float nextGap() const;
    float nextYOffset() const;
    float tileWidth_ = 0.0f;
    float pivotOffset_ = 0.0f; // sprite x minus its bounds' centre, for art not pivoted in the middle
};

} // namespace hivebreak
