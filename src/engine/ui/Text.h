#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// A text element: UTF-8 text in a pixel font, wrapped to its rectangle's width, placed by
// its anchor, with an optional one-pixel outline or shadow for reading over the arena.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "unifont";
    int fontSize = 16;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    int lineSpacing = 0;
    bool outline = false;
    Rgba outlineColor{0.055f, 0.043f, 0.078f, 1.0f};
    bool shadow = false;
    Rgba shadowColor{0.055f, 0.043f, 0.078f, 1.0f};

    Text() { raycastTarget = false; }
    static void describe(ClassBuilder<Text>& c);
    // The style the text is drawn in.
    TextStyle style() const;
    void draw(render::Painter& painter) override;
};

} // namespace engine::ui

template <> struct engine::EnumTraits<engine::ui::TextAnchor> {
    using A = ui::TextAnchor;
    static constexpr std::array<std::pair<std::string_view, A>, 9> values{
        {{"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
         {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
         {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight}}};
};
