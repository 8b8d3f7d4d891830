/*
 * Builds a mission's description from a translated template and its values, and keeps it in the
 * current language. Starting subscribes to language changes and then runs the same handler once,
 * so the first text needs no change to appear.
 */
#include "mission/LocalizedMissionBrief.h"

#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(LocalizedMissionBrief);

namespace {
void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // can't loop forever. With "12" put in at position 2, it goes on from 4.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}
} // namespace

void LocalizedMissionBrief::describe(engine::ClassBuilder<LocalizedMissionBrief>& c) {
    c.field("mode", &LocalizedMissionBrief::mode).field("values", &LocalizedMissionBrief::values);
}

std::string LocalizedMissionBrief::getTranslatedBrief(const std::string& key, const std::vector<std::string>& values) {
    std::string text = platform::Localizer::instance().text(key);
    if (!values.empty()) text = platform::Localizer::fill(std::move(text), values[0]);
    if (text.find("{y}") != std::string::npos && values.size() > 1) replaceAll(text, "{y}", values[1]);
    return text;
}

void LocalizedMissionBrief::OnChangeLanguage(platform::Localizer&) {
    if (!textObject) return;
    textObject->text = getTranslatedBrief("LevelDescription." + std::string(engine::enumName(mode)), values);
}

void LocalizedMissionBrief::onStart() {
    textObject = getComponent<engine::ui::Text>();
    platform::Localizer& localizer = platform::Localizer::instance();
    languageChanged_ = localizer.languageChanged.subscribe([this](platform::Localizer& l) { OnChangeLanguage(l); });
    OnChangeLanguage(localizer);
}

// The subscribed callback holds a raw this, so it must not outlive the component.
void LocalizedMissionBrief::onRemove() { languageChanged_.reset(); }

} // namespace hivebreak
