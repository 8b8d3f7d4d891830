#include "flow/AutoText.h"

#include <algorithm>

namespace hivebreak {

HB_COMPONENT(AutoText);

namespace {
struct TypingState {
    engine::ComponentRef<engine::ui::Text> activeText;
    bool isTyping = false;
};
TypingState& typing() {
    static TypingState state;
    return state;
}

// Whole UTF-8 characters, so a letter of any script appears at once.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

engine::Sequence typeLetters(engine::ComponentRef<engine::ui::Text> element, std::string text, float perLetter) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = nextCharacter(text, at);
        if (auto* t = element.get()) t->text.append(text, at, next - at);
        at = next;
        co_await engine::waitSeconds(perLetter);
    }
    typing().isTyping = false;
}
} // namespace

void AutoText::describe(engine::ClassBuilder<AutoText>& c) {
    c.field("textToType", &AutoText::textToType).field("delayTime", &AutoText::delayTime);
    c.method("AssignTextAndStartTyping", &AutoText::AssignTextAndStartTyping).method("AssignDelay", &AutoText::AssignDelay);
}

bool AutoText::isTyping() { return typing().isTyping; }

void AutoText::stopTyping() {
    TypingState& state = typing();
    if (!state.isTyping) return;
    if (auto* t = state.activeText.get()) t->stopAllSequences();
    state.isTyping = false;
}

void AutoText::TypeText(engine::ui::Text& element, const std::string& text, float time) {
    TypingState& state = typing();
    state.activeText = &element;
    element.text.clear();
    if (state.isTyping) element.stopAllSequences();
    state.isTyping = true;
    if (!element.object().activeInHierarchy()) return;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at)) ++letters;
    const float perLetter = time / static_cast<float>(std::max<std::size_t>(letters, 1));
    element.startSequence(typeLetters(engine::ComponentRef<engine::ui::Text>(&element), text, perLetter));
}

void AutoText::AssignTextAndStartTyping(const std::string& text) {
    stopTyping();
    if (auto* element = getComponent<engine::ui::Text>()) TypeText(*element, text, delayTime);
}

void AutoText::onEnable() {
    if (auto* element = getComponent<engine::ui::Text>()) TypeText(*element, textToType, delayTime);
}

} // namespace hivebreak
