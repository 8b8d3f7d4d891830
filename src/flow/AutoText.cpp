#include "flow/AutoText.h"

#include <memory>
#include <vector>

#include "engine/Sequence.h"
#include "engine/ui/Text.h"

namespace hivebreak {

HB_COMPONENT(AutoText);

namespace {

// The typing started last, for the whole game. Held weakly: an element removed with its
// scene leaves nothing stale behind.
struct TypingState {
    std::weak_ptr<engine::Component> activeText;
    bool isTyping = false;
    AudioManager::Clip sound;
    std::weak_ptr<engine::Component> audioManager;
};

TypingState& state() {
    static TypingState s;
    return s;
}

// The letters of a UTF-8 text: a letter is one code point, never a piece of one.
std::vector<std::string_view> letters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// One letter's click, if the typing has a sound and the game an audio manager.
void click() {
    TypingState& s = state();
    if (!s.sound) return;
    if (auto manager = s.audioManager.lock()) static_cast<AudioManager*>(manager.get())->PlaySound(s.sound, 1.0f);
}

// One typing under way: the text and its letters live with the sequence that types them.
// (A member sequence that holds its own job: the sanitizer build cannot compile a free one.)
struct Typing {
    engine::ui::Text* element = nullptr;
    std::string text;
    std::vector<std::string_view> all;
    float perLetter = 0.0f;

    engine::Sequence run(std::shared_ptr<Typing> self);
};

engine::Sequence Typing::run(std::shared_ptr<Typing> /*self: keeps this alive*/) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        element->text.append(all[i]);
        click();
        co_await engine::waitSeconds(perLetter);
    }
    state().isTyping = false;
}

} // namespace

void AutoText::describe(engine::ClassBuilder<AutoText>& c) {
    c.field("textToType", &AutoText::textToType)
        .field("delayTime", &AutoText::delayTime)
        .field("typingSound", &AutoText::typingSound);
    c.method("AssignDelay", &AutoText::AssignDelay).method("AssignTextAndStartTyping", &AutoText::AssignTextAndStartTyping);
}

void AutoText::TypeText(engine::ui::Text& element, std::string_view text, float time, const AudioManager::Clip& type) {
    TypingState& s = state();
    s.activeText = element.weakSelf();
    element.text.clear();
    s.sound = type;
    if (s.isTyping) element.stopAllSequences();
    s.isTyping = true;
    if (!element.isActiveAndEnabled()) return;
    const std::size_t count = letters(text).size();
    if (count == 0) {
        // Nothing to type: done at once.
        s.isTyping = false;
        return;
    }
    auto job = std::make_shared<Typing>();
    job->element = &element;
    job->text = std::string(text);
    job->all = letters(job->text);
    job->perLetter = time / static_cast<float>(count);
    element.startSequence(job->run(job));
}

void AutoText::stopTyping() {
    TypingState& s = state();
    if (!s.isTyping) return;
    if (engine::ui::Text* element = activeText()) element->stopAllSequences();
    s.isTyping = false;
}

bool AutoText::isTyping() { return state().isTyping; }

engine::ui::Text* AutoText::activeText() {
    auto held = state().activeText.lock();
    return held ? static_cast<engine::ui::Text*>(held.get()) : nullptr;
}

void AutoText::AssignTextAndStartTyping(const std::string& text) {
    stopTyping();
    if (auto* element = getComponent<engine::ui::Text>()) TypeText(*element, text, delayTime, typingSound);
}

void AutoText::onEnable() {
    AudioManager* manager = AudioManager::instance();
    state().audioManager = manager ? manager->weakSelf() : std::weak_ptr<engine::Component>{};
    if (auto* element = getComponent<engine::ui::Text>()) TypeText(*element, textToType, delayTime, typingSound);
}

} // namespace hivebreak
