/*
 * Builds a tile map's collision shapes: the solid cells, from a grid or from text rows, are merged
 * into rectangles, and each becomes one Box2D box. Columns grow along x and rows toward negative
 * y.
 */
#include "engine/physics/TileMapCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Units.h"

namespace engine::physics {

// From here on the grid replaces `rows` and `solid`, which later builds no longer read.
void TileMapCollider2D::setCells(const CellGrid& grid) {
    grid_ = grid;
    useGrid_ = true;
    refresh();
}

Vec2 TileMapCollider2D::cellCenter(int col, int row) const {
    return {offset.x + (static_cast<float>(col) + 0.5f) * tileSize, offset.y - (static_cast<float>(row) + 0.5f) * tileSize};
}

void TileMapCollider2D::buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) {
    rects_.clear();
    // Written as a negation so that NaN is refused too; rects_ is already empty by then.
    if (!(tileSize > 0.0f)) return;
    rects_ = mergeSolidCells(useGrid_ ? grid_ : gridFromRows(rows, solid));
    const float tx = tileSize * scale.x;
    const float ty = tileSize * scale.y;
    for (const CellRect& r : rects_) {
        // SetAsBox() takes half sizes. With 12-unit tiles at scale 1 and center (0, 0), a
        // rectangle at col 2, row 1, 3 wide and 2 high gets hw 18, hh 12 and centre (42, -24).
        float hw = static_cast<float>(r.width) * tx * 0.5f;
        float hh = static_cast<float>(r.height) * ty * 0.5f;
        Vec2 c{center.x + static_cast<float>(r.col) * tx + hw, center.y - static_cast<float>(r.row) * ty - hh};
        b2PolygonShape box;
        box.SetAsBox(toMeters(hw), toMeters(hh), toMeters(c), 0.0f);
        b2FixtureDef def = base;
        def.shape = &box;
        addFixture(body, def);
    }
}

void TileMapCollider2D::describe(ClassBuilder<TileMapCollider2D>& c) {
    c.inherit<Collider>();
    c.field("rows", &TileMapCollider2D::rows).field("solid", &TileMapCollider2D::solid).field("tileSize", &TileMapCollider2D::tileSize);
}

HB_COMPONENT(TileMapCollider2D);

} // namespace engine::physics
