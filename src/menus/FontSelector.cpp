/*
 * Sets the font and size of its object's text element from the loaded language code, at creation
 * and on each language change. Sizes are worked out from baseFontSize, never from the current
 * size, so repeated switches do not add up.
 */
#include "menus/FontSelector.h"

#include "engine/ui/Text.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(FontSelector);

void FontSelector::describe(engine::ClassBuilder<FontSelector>& c) {
    c.field("russian", &FontSelector::russian)
        .field("japanese", &FontSelector::japanese)
        .field("korean", &FontSelector::korean)
        .field("chinese", &FontSelector::chinese)
        .field("defaultLanguage", &FontSelector::defaultLanguage);
}

void FontSelector::OnChangeLanguage(platform::Localizer& activeLangManager) {
    auto* text = getComponent<engine::ui::Text>();
    if (!text) return;
    const std::string& code = activeLangManager.loadedLanguage();
    if (code == "ru") {
        text->font = russian;
        text->fontSize = baseFontSize + 3;
    } else if (code == "ja") {
        text->font = japanese;
        text->fontSize = baseFontSize + 3;
    } else if (code == "zh-CHT") {
        text->font = chinese;
        text->fontSize = baseFontSize + 4;
    } else if (code == "ko") {
        text->font = korean;
        text->fontSize = baseFontSize + 4;
    } else {
        // Codes are matched whole, so only "zh-CHT" gets the Chinese font; any other unlisted code
        // ends here.
        text->font = defaultLanguage;
        text->fontSize = baseFontSize - 1;
    }
}

void FontSelector::onCreate() {
    auto* text = getComponent<engine::ui::Text>();
    // Must be read before OnChangeLanguage below overwrites fontSize. An element of size 20 gets
    // 23 for "ru", 24 for "ko" and 19 for "en".
    baseFontSize = text ? text->fontSize : 16;
    platform::Localizer& loc = platform::Localizer::instance();
    OnChangeLanguage(loc);
    languageChanged_ = loc.languageChanged.subscribe([this](platform::Localizer& l) { OnChangeLanguage(l); });
}

void FontSelector::onRemove() { languageChanged_.reset(); }

} // namespace hivebreak
