#pragma once
#include <string>
#include <string_view>

#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace hivebreak {

// The typewriter: types a text into its text element letter by letter over a given time,
// with a click per letter. Its typing state is one for the whole game: the last typing
// started is the one under way, whatever element it types into.
class AutoText : public engine::Component {
public:
    std::string textToType;  // typed when the component is enabled
    float delayTime = 2.0f;  // seconds over which the whole text is typed (not per letter)
    AudioManager::Clip typingSound; // played once per letter; none: silent

    static void describe(engine::ClassBuilder<AutoText>& c);

    // Types `text` into `element` over `time` seconds (scaled), playing `type` per letter; a
    // typing already under way on `element` stops. An inactive element stays empty.
    static void TypeText(engine::ui::Text& element, std::string_view text, float time, const AudioManager::Clip& type);
    // Stops the typing under way (if any) and clears isTyping.
    static void stopTyping();
    // True while a typing is under way anywhere.
    static bool isTyping();
    // The element given to TypeText last (nullptr once it is gone).
    static engine::ui::Text* activeText();

    void AssignDelay(float del) { delayTime = del; }
    // Stops the typing under way and types `text` into this element.
    void AssignTextAndStartTyping(const std::string& text);

    void onEnable() override;
};

} // namespace hivebreak
