/*
 * Chooses the language at start and moves to the next one on request. Both onStart and
 * NextLanguage pass a code to SetNewLanguage, which stores it and switches the Localizer, and then
 * show the native name. currentIndex links the two: it is the place in the Localizer's list from
 * which NextLanguage goes on.
 */
#include "menus/ChangeLanguage.h"

#include "engine/Log.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(ChangeLanguage);

namespace {
constexpr const char* kLanguageKey = "Language";
constexpr const char* kFallback = "en-US";
} // namespace

void ChangeLanguage::describe(engine::ClassBuilder<ChangeLanguage>& c) {
    c.field("textReciver", &ChangeLanguage::textReciver)
        .method("SetNewLanguage", &ChangeLanguage::SetNewLanguage)
        .method("NextLanguage", &ChangeLanguage::NextLanguage);
}

void ChangeLanguage::show(const std::string& nativeName) {
    if (textReciver) textReciver->text = nativeName;
}

void ChangeLanguage::SetNewLanguage(const std::string& languageName) {
    engine::Log::message("language : " + languageName);
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    // Stored and saved before the switch, so subscribers to the language change already find the
    // new code in the store.
    store.setString(kLanguageKey, languageName);
    store.save();
    platform::Localizer& loc = platform::Localizer::instance();
    loc.setLanguage(languageName);
    loc.setDefaultLanguage(languageName);
}

void ChangeLanguage::NextLanguage() {
    const auto& languages = platform::Localizer::instance().languages();
    if (languages.empty()) return;
    // With three languages, index 1 goes to 2, and index 2 goes to (2 + 1) % 3 = 0. The check for
    // an empty list keeps the divisor from being zero.
    currentIndex = (currentIndex + 1) % static_cast<int>(languages.size());
    // Copied: the switch below may not touch the list, but the name must outlive it anyway.
    platform::Language next = languages[static_cast<std::size_t>(currentIndex)];
    SetNewLanguage(next.code);
    show(next.nativeName);
}

void ChangeLanguage::onStart() {
    platform::Localizer& loc = platform::Localizer::instance();
    const auto& languages = loc.languages();
    auto indexOf = [&](const std::string& code) -> int {
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (languages[i].code == code) return static_cast<int>(i);
        return -1;
    };
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    if (store.hasKey(kLanguageKey)) {
        // A code this build no longer has changes nothing: the service keeps what it loaded.
        int i = indexOf(store.getString(kLanguageKey));
        // Returning here also skips the device and fallback choices and leaves the shown name and
        // currentIndex as they were.
        if (i < 0) return;
        platform::Language chosen = languages[static_cast<std::size_t>(i)];
        SetNewLanguage(chosen.code);
        show(chosen.nativeName);
        currentIndex = i;
    } else if (const platform::Language* device = loc.deviceLanguage()) {
        // Copied so that the name is still valid after SetNewLanguage, whatever the service does
        // with its own entry.
        platform::Language chosen = *device;
        SetNewLanguage(chosen.code);
        show(chosen.nativeName);
        // SetNewLanguage has just stored the device's code, so this reads that same code back. If
        // the list lacks it, currentIndex keeps its value.
        if (int i = indexOf(store.getString(kLanguageKey)); i >= 0) currentIndex = i;
    } else if (int i = indexOf(kFallback); i >= 0) {
        platform::Language chosen = languages[static_cast<std::size_t>(i)];
        SetNewLanguage(chosen.code);
        show(chosen.nativeName);
        currentIndex = i;
    }
}

} // namespace hivebreak
