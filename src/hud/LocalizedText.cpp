/*
 * Writes one localized string into the text element beside it on enable, then again on each
 * language change until onDisable drops the subscription.
 */
#include "hud/LocalizedText.h"

#include "engine/ui/Text.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(LocalizedText);

void LocalizedText::describe(engine::ClassBuilder<LocalizedText>& c) {
    c.field("key", &LocalizedText::key).method("refresh", &LocalizedText::refresh);
}

void LocalizedText::refresh() {
    if (key.empty()) return;
    if (auto* t = getComponent<engine::ui::Text>()) t->text = platform::Localizer::instance().text(key);
}

void LocalizedText::onEnable() {
    refresh();
    // The callback captures this, so the subscription has to end before the component does.
    languageChanged_ = platform::Localizer::instance().languageChanged.subscribe([this](platform::Localizer&) { refresh(); });
}

void LocalizedText::onDisable() { languageChanged_.reset(); }

} // namespace hivebreak
