#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace platform {
class Localizer;
}

namespace hivebreak {

// Gives the text element on its object the font and size of the current language: Russian and
// Japanese a size 3 larger than the element's own, Korean and Chinese 4 larger, every other
// language its default font one smaller. Follows every language change while it lives.
class FontSelector : public engine::Component {
public:
    // Font names (engine::ui::Text::font); we draw every script with one font, Unifont.
    std::string russian = "unifont", japanese = "unifont", korean = "unifont", chinese = "unifont",
                defaultLanguage = "unifont";
    // The element's font size at creation, in pixels.
    int baseFontSize = 0;

    static void describe(engine::ClassBuilder<FontSelector>& c);
    // Applies the rule for the service's loaded language.
    void OnChangeLanguage(platform::Localizer& activeLangManager);

    void onCreate() override;
    void onRemove() override;

private:
    engine::Subscription languageChanged_;
};

} // namespace hivebreak
