#pragma once

namespace hivebreak {

// The black sheet over the arena on the object tagged "FadeElement" (a sprite or an interface
// picture): dims the screen behind panels and fades to black before the ending.
class ScreenFade {
public:
    ScreenFade() = delete;
    // Colour of the fade element = black with this alpha; nothing without a fade element.
    static void setBlack(float alpha);
    // Its alpha now (0 without a fade element).
    static float alpha();
};

} // namespace hivebreak
