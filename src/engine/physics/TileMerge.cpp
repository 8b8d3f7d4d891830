/*
 * Turns rows of text into a grid of solid cells and covers such a grid with rectangles, so that a
 * map needs fewer shapes than it has solid cells wherever cells merge.
 */
#include "engine/physics/TileMerge.h"

#include <map>
#include <utility>

namespace engine::physics {

CellGrid gridFromRows(const std::vector<std::string>& rows, std::string_view solidChars) {
    CellGrid g;
    g.height = static_cast<int>(rows.size());
    for (const auto& r : rows) g.width = std::max(g.width, static_cast<int>(r.size()));
    // The width is that of the longest row and every cell starts empty, which is what pads the
    // shorter rows.
    g.solid.assign(static_cast<std::size_t>(g.width * g.height), false);
    for (int row = 0; row < g.height; ++row) {
        const auto& r = rows[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(r.size()); ++col)
            if (solidChars.find(r[static_cast<std::size_t>(col)]) != std::string_view::npos)
                g.solid[static_cast<std::size_t>(row * g.width + col)] = true;
    }
    return g;
}

// Sweeps the rows from the top. For "##", "##", "#." the span {0, 2} opens in row 0 and grows to
// height 2 in row 1; row 2 has span {0, 1}, so the 2 x 2 rectangle closes and a 1 x 1 one opens.
std::vector<CellRect> mergeSolidCells(const CellGrid& grid) {
    std::vector<CellRect> done;
    // Rectangles still open at the previous row, keyed by their column span.
    std::map<std::pair<int, int>, CellRect> open;
    for (int row = 0; row < grid.height; ++row) {
        std::map<std::pair<int, int>, CellRect> next;
        int col = 0;
        while (col < grid.width) {
            if (!grid.at(col, row)) { ++col; continue; }
            int start = col;
            while (col < grid.width && grid.at(col, row)) ++col;
            std::pair<int, int> span{start, col};
            auto it = open.find(span);
            if (it != open.end()) {
                CellRect r = it->second;
                ++r.height;
                next[span] = r;
                // Continued rectangles leave `open`, so what remains after the row has ended and
                // is finished.
                open.erase(it);
            } else {
                next[span] = CellRect{start, row, col - start, 1};
            }
        }
        for (auto& [span, r] : open) done.push_back(r);
        open = std::move(next);
    }
    // Rectangles that reach the bottom row have no later row to close them.
    for (auto& [span, r] : open) done.push_back(r);
    return done;
}

} // namespace engine::physics
