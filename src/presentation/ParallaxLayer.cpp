/*
 * Keeps a strip of sprite copies covering the camera's view while the layer moves. Setup measures
 * the template sprite, lays the first copies and switches the template off; the per-frame update
 * then slides the tracked span with the layer and adds copies where it falls short. The span in
 * `rect` is kept by arithmetic and not measured again after setup, so code that moves, adds or
 * drops copies has to change `rect` to match. `buddies` must stay ordered left to right, since its
 * ends serve as neighbours for new copies and as the ones to drop.
 */
#include "presentation/ParallaxLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/Parallax2D.h"
#include "presentation/ScreenRect.h"

namespace hivebreak {

HB_COMPONENT(ParallaxLayer);

float ParallaxLayer::repeatPadding = 10.0f;

void ParallaxLayer::describe(engine::ClassBuilder<ParallaxLayer>& c) {
    c.field("debug", &ParallaxLayer::debug)
        .field("speedFactor", &ParallaxLayer::speedFactor)
        .field("motorized", &ParallaxLayer::motorized)
        .field("moveSpeed", &ParallaxLayer::moveSpeed)
        .field("repeat", &ParallaxLayer::repeat)
        .field("randomDistance", &ParallaxLayer::randomDistance)
        .field("minDistance", &ParallaxLayer::minDistance)
        .field("maxDistance", &ParallaxLayer::maxDistance)
        .field("randomYOffset", &ParallaxLayer::randomYOffset)
        .field("minYOffset", &ParallaxLayer::minYOffset)
        .field("maxYOffset", &ParallaxLayer::maxYOffset);
    c.method("ParallaxSetup", &ParallaxLayer::ParallaxSetup);
}

// The shared list holds raw pointers, so a destroyed layer must not stay in it. If onRemove() has
// already run, this finds nothing to erase.
ParallaxLayer::~ParallaxLayer() { std::erase(Parallax2D::parallaxLayers, this); }

void ParallaxLayer::onCreate() {
    originPos = transform().position();
    Parallax2D::parallaxLayers.push_back(this);
}

void ParallaxLayer::onRemove() { std::erase(Parallax2D::parallaxLayers, this); }

void ParallaxLayer::ParallaxSetup() {
    if (!repeat) return;
    auto* sprite = object().getComponentInChildren<engine::render::Sprite>();
    // A sprite on the layer's own object is refused too, because copying that object would copy
    // the layer itself.
    if (!sprite || &sprite->object() == &object()) {
        engine::Log::error("ParallaxLayer was marked as repeat, but no child element with SpriteRenderer was found to "
                           "repeat. Disabling repeat.");
        repeat = false;
        return;
    }
    rect = sprite->bounds();
    tileWidth_ = rect.width;
    if (tileWidth_ <= 0.0f) {
        // Nothing to lay side by side: tiling it would never cover the view.
        engine::Log::error("ParallaxLayer on " + object().name() + ": the sprite to repeat has no width. Disabling repeat.");
        repeat = false;
        return;
    }
    // Zero for a centred pivot. A sprite 10 wide with its pivot on the left edge at x = 0 has its
    // centre at 5 and gives -5, which is later added to a tile's centre to get the object's x.
    pivotOffset_ = sprite->transform().position().x - rect.center().x;
    repeatSprite = sprite;
    buddies.clear();
    // The first copy stands exactly where the template is, with no gap or vertical shift, so the
    // measured `rect` is already its span.
    engine::SceneObject* first = copyTemplate();
    first->setActive(true);
    buddies.emplace_back(first);
    sprite->object().setActive(false);
    if (!Parallax2D::current) return;
    const engine::Rect& view = Parallax2D::current->screen.rect;
    while (rect.xMax() < view.xMax() + repeatPadding) AddRightBuddy();
    while (view.x - repeatPadding < rect.x) AddLeftBuddy();
}

void ParallaxLayer::ParallaxUpdate(engine::Vec2 change) {
    if (motorized) {
        const float drift = moveSpeed * engine::Engine::instance().time().deltaTime();
        transform().translate({drift, 0.0f, 0.0f});
        // The controller's motion is already in `change`; the drift joins it so that the span
        // follows the full movement of the transform.
        change.x += drift;
    }
    if (!repeat || !repeatSprite || !Parallax2D::current) return;
    rect.x += change.x;
    rect.y += change.y;
    const engine::Rect& view = Parallax2D::current->screen.rect;
    // A camera that jumps further than the span reaches brings the copies along by whole
    // pieces, rather than laying every piece in between.
    if (rect.xMax() < view.x || rect.x > view.xMax()) {
        // Rounding to whole tiles keeps evenly laid copies in step with their old places. With
        // tiles 10 wide, the view centred on 100 and the span on 37, 63 / 10 rounds to 6, the
        // shift is 60 and the span's centre lands on 97.
        const float shift = std::round((view.center().x - rect.center().x) / tileWidth_) * tileWidth_;
        for (const engine::ObjectRef& b : buddies)
            if (engine::SceneObject* o = b.get()) o->transform().setLocalPosition(o->transform().localPosition() + engine::Vec3{shift, 0.0f, 0.0f});
        rect.x += shift;
    }
    // Usually one piece a side is enough; a fast camera may need a few in one frame.
    const int most = std::max(1, Parallax2D::current->maxHistory);
    for (int i = 0; i < most && rect.xMax() < view.xMax() + repeatPadding; ++i) AddRightBuddy();
    for (int i = 0; i < most && view.x - repeatPadding < rect.x; ++i) AddLeftBuddy();
    if (debug) ScreenRect::DrawBoundary(rect, {0.5f, 0.5f, 0.5f, 1.0f});
}

void ParallaxLayer::AddRightBuddy() {
    if (!repeatSprite) return;
    engine::SceneObject* neighbour = buddies.empty() ? nullptr : buddies.back().get();
    engine::SceneObject* made = copyTemplate();
    buddies.emplace_back(made);
    // At least 1, so the copy just added is never the one dropped.
    const int keep = Parallax2D::current ? std::max(1, Parallax2D::current->maxHistory) : 2;
    if (static_cast<int>(buddies.size()) > keep) {
        if (engine::SceneObject* oldest = buddies.front().get()) oldest->remove();
        buddies.erase(buddies.begin());
        // With tiles 10 wide, no gap and a span of 0 to 20, dropping the left copy leaves 10 to
        // 20; the new one is centred on 25 and the span becomes 10 to 30.
        rect.x += tileWidth_;
        rect.width -= tileWidth_;
    }
    // Drawn once and used for both the position and the span, which would disagree if each drew
    // its own.
    const float gap = nextGap();
    place(*made, neighbour, rect.xMax() + tileWidth_ * 0.5f + gap + pivotOffset_, tileWidth_ + gap);
    rect.width += tileWidth_ + gap;
}

void ParallaxLayer::AddLeftBuddy() {
    if (!repeatSprite) return;
    engine::SceneObject* neighbour = buddies.empty() ? nullptr : buddies.front().get();
    engine::SceneObject* made = copyTemplate();
    buddies.emplace(buddies.begin(), made);
    const int keep = Parallax2D::current ? std::max(1, Parallax2D::current->maxHistory) : 2;
    if (static_cast<int>(buddies.size()) > keep) {
        if (engine::SceneObject* oldest = buddies.back().get()) oldest->remove();
        buddies.pop_back();
        // Dropping on the right leaves the left edge alone: 0 to 20 becomes 0 to 10, then the new
        // copy centred on -5 makes it -10 to 10.
        rect.width -= tileWidth_;
    }
    const float gap = nextGap();
    place(*made, neighbour, rect.x - tileWidth_ * 0.5f - gap + pivotOffset_, -(tileWidth_ + gap));
    rect.x -= tileWidth_ + gap;
    rect.width += tileWidth_ + gap;
}

void ParallaxLayer::place(engine::SceneObject& made, engine::SceneObject* neighbour, float worldX, float step) {
    // Height starts from the template, not the neighbour, so random shifts do not add up along the
    // strip.
    const engine::Vec3 from = repeatSprite->transform().localPosition();
    // Beside its neighbour in the layer's own units, which stay small and exact however far
    // the camera goes: world sums would open hairline seams thousands of units out.
    const float x = neighbour ? neighbour->transform().localPosition().x + step
                              : transform().inverseTransformPoint({worldX, 0.0f, 0.0f}).x;
    made.transform().setLocalPosition({x, from.y + nextYOffset(), from.z});
    made.setActive(true);
}

engine::SceneObject* ParallaxLayer::copyTemplate() {
    const engine::SceneObject& original = repeatSprite->object();
    const engine::Transform& t = original.transform();
    // Made switched off and placed before it is switched on, so it never draws where it was cut.
    return &engine::Engine::instance().instantiate(original, t.position(), t.rotation(), &object(), false);
}

float ParallaxLayer::nextGap() const {
    return randomDistance ? engine::Engine::instance().random().range(minDistance, maxDistance) : 0.0f;
}

float ParallaxLayer::nextYOffset() const {
    if (!randomYOffset) return 0.0f;
    // The spread alone counts, centred on the template's height: 0.2 and 5.0 give h = 2.4, a shift
    // between -2.4 and 2.4.
    const float h = (maxYOffset - minYOffset) * 0.5f;
    return engine::Engine::instance().random().range(-h, h);
}

} // namespace hivebreak
