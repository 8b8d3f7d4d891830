#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/ui/Text.h"

namespace hivebreak {

// Cycles a text through a list of colours while enabled; switched off, it gives the text
// back the colour it had at creation.
class TextColorChanger : public engine::Component {
public:
    std::vector<std::string> colors; // "#rrggbb", "#rgb", "#rrggbbaa" or a colour name
    engine::ComponentRef<engine::ui::Text> text;
    int index = 0;
    engine::Rgba col;

    static void describe(engine::ClassBuilder<TextColorChanger>& c);
    // An HTML colour; transparent black for anything unreadable.
    static engine::Rgba parseColor(const std::string& html);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Sequence cycle();
    engine::SequenceHandle running_;
    bool created_ = false;
};

} // namespace hivebreak
