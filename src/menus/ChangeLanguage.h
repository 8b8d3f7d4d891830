#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace hivebreak {

// The language switch: at its first frame it chooses the language (the stored "Language",
// else the device's language if supported, else "en-US"); each press of its button moves on
// to the next supported language, wrapping after the last, and shows its native name.
class ChangeLanguage : public engine::Component {
public:
    // Shows the current language's native name; optional (the start-up chooser has none).
    engine::ComponentRef<engine::ui::Text> textReciver;
    // Index of the current language in the service's list; 0 at creation.
    int currentIndex = 0;

    static void describe(engine::ClassBuilder<ChangeLanguage>& c);

    // Logs, stores `languageName` (a language code) under "Language" and saves, then switches
    // the service to it and makes it the default.
    void SetNewLanguage(const std::string& languageName);
    // The next supported language (the first after the last), stored and shown.
    void NextLanguage();

    void onStart() override;

private:
    void show(const std::string& nativeName);
};

} // namespace hivebreak
