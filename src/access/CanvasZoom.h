#pragma once

namespace engine {
class SceneObject;
}

namespace hivebreak::access {

// Draws a canvas's contents `factor` times bigger, as if laid out on a screen `factor` times
// smaller and blown up from the top-left corner: every element keeps its anchoring (a band
// along the top still spans the screen, a corner readout stays in its corner) and grows.
// Reworks the anchored position, size and scale of the canvas's direct children for the
// current screen; call it once (factor > 0; 1 changes nothing).
void zoomCanvas(engine::SceneObject& canvas, float factor);

} // namespace hivebreak::access
