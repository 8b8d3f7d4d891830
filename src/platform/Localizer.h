#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/System.h"
#include "platform/LocalizationTable.h"

namespace platform {

// A supported language: its code ("en-US", "zh-CHT") and its name in itself ("Deutsch").
struct Language {
    std::string code;
    std::string nativeName;
};

// The game's texts by key in the current language. The languages are the tables listed in
// i18n/Languages.json (in that order, which is the order the language button cycles through);
// one table per language, i18n/<code>.json. An engine service: it belongs to the engine and
// lives across scene changes.
class Localizer : public engine::System {
public:
    // Loads the tables of `folder`. `deviceLocales` are the player's preferred locales, most
    // wanted first (LocalizationLocale::preferredLocales() in the game). A table that does not
    // load is logged and left out, and so is a code that could not be a plain file name (see
    // LanguageList). Starts in the default language.
    Localizer(std::filesystem::path folder, std::vector<std::string> deviceLocales);

    // The running engine's service, made on first use from <assets>/i18n and the operating
    // system's locales; precondition: an engine exists.
    static Localizer& instance();

    // The supported languages, in order.
    const std::vector<Language>& languages() const { return languages_; }
    // The supported language of exactly this code, or nullptr.
    const Language* findLanguage(std::string_view code) const;
    // The supported language that best serves a locale code: the same code, else the same
    // language ("pt-BR" gives "pt", "en-GB" gives "en-US"; Chinese needs the traditional
    // script or a region that writes it: "zh-TW", "zh-HK", "zh-MO", "zh-Hant"). Or nullptr.
    const Language* match(std::string_view locale) const;

    // The text under `key` in the current language; a missing key gives the key itself and
    // one warning per key.
    std::string text(std::string_view key);
    // `text` with its "{x}" placeholders replaced by `x` ("Place {x}" and "3": "Place 3").
    static std::string fill(std::string text, const std::string& x);
    // True if the current language has a text under `key`.
    bool hasText(std::string_view key) const;

    // The code of the loaded language.
    const std::string& loadedLanguage() const { return current_; }
    // Switches to the language of `code` and raises languageChanged. False (and a warning) if
    // the code is not supported; the language then stays.
    bool setLanguage(std::string_view code);
    // The language used at start and when none is chosen.
    const std::string& defaultLanguage() const { return default_; }
    // Sets the default language; ignored (with a warning) if `code` is not supported.
    void setDefaultLanguage(std::string_view code);

    // The device's first preferred locale ("pt-BR"), or "" when the system names none.
    const std::string& deviceLanguageCode() const { return deviceCode_; }
    // The supported language that serves the device's locales (the first that matches), or
    // nullptr when none is supported.
    const Language* deviceLanguage() const;

    // Raised after every language switch, with this service.
    engine::Event<Localizer&> languageChanged;

private:
    const LocalizationTable* table(std::string_view code) const;

    std::vector<Language> languages_;
    std::vector<LocalizationTable> tables_;
    std::vector<std::string> deviceLocales_;
    std::string deviceCode_;
    std::string current_;
    std::string default_;
    std::set<std::string, std::less<>> warned_;
};

} // namespace platform
