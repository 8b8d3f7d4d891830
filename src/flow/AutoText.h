#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace hivebreak {

// Typewriter text on a text element: a whole text typed letter by letter over delayTime
// seconds. One typing at a time in the whole game: a new one stops the last.
class AutoText : public engine::Component {
public:
    std::string textToType;  // typed when the component is switched on
    float delayTime = 1.0f;  // seconds for the whole text, not per letter

    static void describe(engine::ClassBuilder<AutoText>& c);
    // Types `text` into `element` over `time` seconds; an inactive element stays empty.
    static void TypeText(engine::ui::Text& element, const std::string& text, float time);
    // Stops the typing under way, if any.
    static void stopTyping();
    // True while a typing runs somewhere.
    static bool isTyping();
    void AssignDelay(float del) { delayTime = del; }
    // Stops any typing, then types `text` into this element over delayTime.
    void AssignTextAndStartTyping(const std::string& text);

    void onEnable() override;
};

} // namespace hivebreak
