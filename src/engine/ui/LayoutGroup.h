#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::ui {

// Where children sit across the row (or column): at its start, centre or end.
enum class CrossAlignment { Start = 0, Center = 1, End = 2 };

// Padding inside a layout group, pixels.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Lines up the active children of its element, keeping their sizes: left to right for a
// horizontal group, top to bottom for a vertical one, with spacing between and padding
// around. Runs after the frame hooks, before drawing.
class LayoutGroup : public Component {
public:
    float spacing = 0.0f;
    Padding padding;
    CrossAlignment childAlignment = CrossAlignment::Start;

    static void describe(ClassBuilder<LayoutGroup>& c);
    // Places the children now.
    void layout();
    void onLateFrame() override { layout(); }

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

} // namespace engine::ui

template <> struct engine::EnumTraits<engine::ui::CrossAlignment> {
    static constexpr std::array<std::pair<std::string_view, ui::CrossAlignment>, 3> values{
        {{"Start", ui::CrossAlignment::Start}, {"Center", ui::CrossAlignment::Center}, {"End", ui::CrossAlignment::End}}};
};

template <> struct engine::RecordTraits<engine::ui::Padding> {
    static void describe(RecordBuilder<ui::Padding>& r) {
        r.field("left", &ui::Padding::left).field("right", &ui::Padding::right).field("top", &ui::Padding::top).field("bottom", &ui::Padding::bottom);
    }
};
