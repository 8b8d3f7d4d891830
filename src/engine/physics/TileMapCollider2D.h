#pragma once
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TileMerge.h"

namespace engine::physics {

// The solid tiles of an arena as a few merged boxes. The object's position is the top-left
// corner of the map; row 0 is the top row and rows go down (toward negative y).
class TileMapCollider2D : public Collider {
public:
    // Rows of characters, top row first; a character in `solid` is a solid tile.
    std::vector<std::string> rows;
    // Characters that count as solid.
    std::string solid = "#";
    // Side of one tile, world units.
    float tileSize = 12.0f;

    // Replaces the map with a grid of solid cells and rebuilds the shapes.
    void setCells(const CellGrid& grid);
    // The rectangles in use (cells), after the last build.
    const std::vector<CellRect>& rectangles() const { return rects_; }
    // Centre of cell (col, row) in world units, relative to the object.
    Vec2 cellCenter(int col, int row) const;

    static void describe(ClassBuilder<TileMapCollider2D>& c);

protected:
    void buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) override;

private:
    CellGrid grid_;
    bool useGrid_ = false;
    std::vector<CellRect> rects_;
};

} // namespace engine::physics
