#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::physics {

// A rectangle of whole cells: columns [col, col + width), rows [row, row + height), row 0 on top.
struct CellRect {
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CellRect&) const = default;
};

// A grid of solid cells, row-major, row 0 on top.
struct CellGrid {
    int width = 0;
    int height = 0;
    std::vector<bool> solid;
    bool at(int col, int row) const {
        return col >= 0 && row >= 0 && col < width && row < height &&
               solid[static_cast<std::size_t>(row * width + col)];
    }
};

// A grid from rows of characters; a cell is solid if its character is in `solidChars`.
// Short rows are padded with empty cells.
CellGrid gridFromRows(const std::vector<std::string>& rows, std::string_view solidChars);

// Covers the solid cells with few rectangles, no overlaps: runs along each row, then runs of
// the same span in consecutive rows stacked into one.
std::vector<CellRect> mergeSolidCells(const CellGrid& grid);

} // namespace engine::physics
