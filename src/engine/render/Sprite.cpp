/*
 * Places a sheet's frame in the world and turns it into blits for the back end. Drawing reads the
 * transform once, drops sprites that would show nothing, then converts world units to target
 * pixels around the pivot. The same position, scale and turn feed the bounds used for culling. An
 * outline, if there is one, goes out as a separate blit before the art.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"

namespace engine::render {

HB_COMPONENT(Sprite);

void Sprite::describe(ClassBuilder<Sprite>& c) {
    c.field("image", &Sprite::image).field("frame", &Sprite::frame).field("color", &Sprite::color);
    c.field("order", &Sprite::order).field("material", &Sprite::material).field("outline", &Sprite::outline);
}

PixelRect Sprite::rect() const {
    if (!image || image->frames().empty()) return {};
    return image->frame(frame).rect;
}

// On false the frame shown stays as it was.
bool Sprite::showState(std::string_view name) {
    const SpriteState* s = image ? image->state(name) : nullptr;
    if (!s) return false;
    frame = s->firstFrame;
    return true;
}

namespace {
// The object's turn about z, degrees; 0 without working it out for an unturned object.
float turnOf(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f ? 0.0f : q.eulerZ(); }
} // namespace

Rect Sprite::bounds() const {
    Vec3 p = transform().position();
    if (!image) return {p.x, p.y, 0.0f, 0.0f};
    return boundsAt(p, transform().lossyScale(), turnOf(transform().rotation()));
}

// With a 16 x 16 frame, pivot (8, 16) and scale 1, the box runs from p.x - 8 to p.x + 8 and from
// p.y to p.y + 16. A negative scale swaps the corners, so the smaller one is looked up rather than
// assumed.
Rect Sprite::boundsAt(Vec3 p, Vec3 s, float turn) const {
    Vec2 pivot = image->pivot();
    float w = static_cast<float>(image->frameWidth()), h = static_cast<float>(image->frameHeight());
    // Corners relative to the pivot in world units: x grows right, art rows grow down.
    float xs[2] = {-pivot.x * s.x, (w - pivot.x) * s.x};
    float ys[2] = {pivot.y * s.y, (pivot.y - h) * s.y};
    if (turn == 0.0f) {
        const float minX = std::min(xs[0], xs[1]), minY = std::min(ys[0], ys[1]);
        return {p.x + minX, p.y + minY, std::max(xs[0], xs[1]) - minX, std::max(ys[0], ys[1]) - minY};
    }
    // A turned sprite gets the upright box around its four turned corners: a 16 x 16 square at 45
    // degrees needs about 22.6 x 22.6.
    float a = math::radians(turn);
    float ca = std::cos(a), sa = std::sin(a);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float x : xs)
        for (float y : ys) {
            float rx = x * ca - y * sa, ry = x * sa + y * ca;
            minX = std::min(minX, rx); maxX = std::max(maxX, rx);
            minY = std::min(minY, ry); maxY = std::max(maxY, ry);
        }
    return {p.x + minX, p.y + minY, maxX - minX, maxY - minY};
}

void Sprite::draw(Painter& painter) {
    if (!image || image->frames().empty()) return;
    Rgba tint = multiply(color, material.color);
    // Written as a negation so that a NaN alpha is skipped too.
    if (!(tint.a > 0.0f)) return;
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return;
    const Vec3 position = t.position();
    const float turn = turnOf(t.rotation());
    // Without a camera there is no view to test against, so nothing is culled.
    if (painter.camera() && !painter.mayShow(boundsAt(position, s, turn))) return;
    // The back end looks up opaque frames by this number, so it gets the clamped one, matching the
    // source rectangle.
    const int shown = image->clampFrame(frame);
    const SpriteFrame& f = image->frames()[static_cast<std::size_t>(shown)];
    const float k = painter.pixelsPerUnit();
    // Sizes stay positive; mirroring travels in the flip flags instead.
    const float sx = std::abs(s.x) * k, sy = std::abs(s.y) * k;
    Vec2 pivot = image->pivot();
    const bool flipX = s.x < 0.0f, flipY = s.y < 0.0f;
    // The pivot's place inside the drawn quad, after mirroring.
    float px = (flipX ? f.rect.w - pivot.x : pivot.x) * sx;
    // Flipped, a pivot 4 rows down a 16-row frame lies 12 rows down.
    float py = (flipY ? f.rect.h - pivot.y : pivot.y) * sy;
    Vec2 at = painter.toTarget(position);
    Blit b;
    b.source = f.rect;
    b.frame = shown;
    // The size is rounded apart from the corner, so a moving sprite does not change width or
    // height by a pixel.
    b.target = {roundToInt(at.x - px), roundToInt(at.y - py), roundToInt(f.rect.w * sx), roundToInt(f.rect.h * sy)};
    // Unturned must give exactly 0, not 360: SdlBackend takes its plain copy path only for 0. A
    // turn of 30 becomes 330.
    b.angle = turn == 0.0f ? 0.0f : 360.0f - turn; // the world turns anticlockwise, the target y-down
    b.centre = {px, py};
    b.flipX = flipX;
    b.flipY = flipY;
    b.tint = toColor8(tint);
    b.silhouette = material.shaderInUse().kind() == Shader::Kind::Silhouette;
    // The sprite's own outline wins over its layer's.
    const Rgba ring = outline.a > 0.0f ? outline : painter.layerOutline(object().layer());
    if (ring.a > 0.0f) {
        // The art's outline in the ring's colour, on the same quad: it lies only where the art
        // is clear, so a see-through sprite keeps its own colours.
        Blit o = b;
        o.outline = true;
        o.silhouette = false;
        // The ring fades with the sprite: alpha 0.5 on a half-clear sprite gives 0.25.
        o.tint = toColor8(Rgba{ring.r, ring.g, ring.b, ring.a * tint.a});
        painter.backend().blit(image.shared(), o);
    }
    painter.backend().blit(image.shared(), b);
}

} // namespace engine::render
