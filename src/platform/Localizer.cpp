/*
 * Loads the tables named by the language index and answers text lookups in the current language.
 * The constructor fills the language list and the tables in step, then starts in the default
 * language; if no table loads, the codes stay empty and text() gives back its keys. Device locales
 * are only kept for matching, so using the device's language takes a separate setLanguage() call.
 */
#include "platform/Localizer.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/LanguageList.h"
#include "platform/LocalizationLocale.h"

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for bytes outside ASCII.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "pt-BR" -> "pt"; "zh-Hant-TW" -> "zh".
std::string primary(std::string_view code) { return lower(code.substr(0, code.find('-'))); }

bool isTraditionalChinese(std::string_view locale) {
    std::string l = lower(locale);
    if (primary(l) != "zh") return false;
    // The leading hyphen ties each part to the start of a subtag: "zh-Hant-HK" and "zh-CHT" match,
    // "zh-CN" does not.
    for (const char* part : {"-hant", "-tw", "-hk", "-mo", "-cht"})
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

Localizer::Localizer(std::filesystem::path folder, std::vector<std::string> deviceLocales)
    : deviceLocales_(std::move(deviceLocales)) {
    if (!deviceLocales_.empty()) deviceCode_ = deviceLocales_.front();
    const std::string indexName = "i18n/Languages.json";
    auto index = LanguageList::read(folder / "Languages.json", indexName);
    if (!index) {
        engine::Log::error("no languages: " + index.error().describe());
        return;
    }
    // Every code has passed LanguageList's checks: it names a file inside `folder`.
    for (const std::string& code : index->codes) {
        auto loaded = LocalizationTable::read(folder / (code + ".json"));
        if (!loaded) {
            engine::Log::error("language left out: " + loaded.error().describe());
            continue;
        }
        // Later lookups go by the code inside the table, so it must equal the listed one exactly.
        // That inner code has not been through codeProblem(), hence quoted() in the message.
        if (loaded->code != code) {
            engine::Log::error("language left out: " + code + ".json holds the code " + LanguageList::quoted(loaded->code));
            continue;
        }
        // The strings are copied before the next line moves the table away.
        languages_.push_back({loaded->code, loaded->nativeName});
        tables_.push_back(std::move(loaded.value()));
    }
    if (languages_.empty()) return;
    const std::string& wanted = index->defaultCode;
    // A default that is empty or whose table did not load gives way to the first loaded language,
    // so default_ names a table that exists.
    default_ = findLanguage(wanted) ? wanted : languages_.front().code;
    current_ = default_;
}

Localizer& Localizer::instance() {
    engine::Engine& e = engine::Engine::instance();
    return e.systemOrAdd<Localizer>([&e] {
        return std::make_unique<Localizer>(e.resources().root() / "i18n", LocalizationLocale::preferredLocales());
    });
}

const Language* Localizer::findLanguage(std::string_view code) const {
    for (const auto& l : languages_)
        if (l.code == code) return &l;
    return nullptr;
}

const Language* Localizer::match(std::string_view locale) const {
    if (locale.empty()) return nullptr;
    std::string want = lower(locale);
    for (const auto& l : languages_)
        if (lower(l.code) == want) return &l;
    // The exact pass has already gone over the whole list, so with "en-US" and "en-GB" both
    // present, "en-GB" gets itself. Here the first listed language with the same primary part
    // wins. Chinese must also agree on script: "zh-HK" passes over "zh-CN" and takes "zh-CHT", or
    // gets nullptr if there is no such entry.
    std::string lang = primary(locale);
    for (const auto& l : languages_) {
        if (primary(l.code) != lang) continue;
        if (lang == "zh" && isTraditionalChinese(l.code) != isTraditionalChinese(locale)) continue;
        return &l;
    }
    return nullptr;
}

const Language* Localizer::deviceLanguage() const {
    // The player's order outranks closeness: for "pt-BR" then "en-US", a listed "pt" wins over an
    // exact "en-US".
    for (const auto& locale : deviceLocales_)
        if (const Language* l = match(locale)) return l;
    return nullptr;
}

const LocalizationTable* Localizer::table(std::string_view code) const {
    for (const auto& t : tables_)
        if (t.code == code) return &t;
    return nullptr;
}

bool Localizer::hasText(std::string_view key) const {
    const LocalizationTable* t = table(current_);
    return t && t->texts.find(key) != t->texts.end();
}

std::string Localizer::fill(std::string text, const std::string& x) {
    // The search resumes after the inserted text, so an `x` that itself contains "{x}" is not
    // expanded again and the loop ends.
    for (std::size_t at = text.find("{x}"); at != std::string::npos; at = text.find("{x}", at + x.size()))
        text.replace(at, 3, x);
    return text;
}

std::string Localizer::text(std::string_view key) {
    if (const LocalizationTable* t = table(current_)) {
        auto it = t->texts.find(key);
        if (it != t->texts.end()) return it->second;
    }
    // insert() reports true only for a new key. Switching language does not clear the set, so a
    // key missing in two languages is logged just for the first.
    if (warned_.insert(std::string(key)).second)
        engine::Log::warning("no text for the key '" + std::string(key) + "' in " +
                             (current_.empty() ? std::string("any language") : current_));
    return std::string(key);
}

bool Localizer::setLanguage(std::string_view code) {
    if (!findLanguage(code)) {
        engine::Log::warning("language " + LanguageList::quoted(code) + " is not supported");
        return false;
    }
    // The code changes before the event is raised, so handlers that call text() already get the
    // new language. Choosing the current language again raises the event too.
    current_ = std::string(code);
    languageChanged.raise(*this);
    return true;
}

void Localizer::setDefaultLanguage(std::string_view code) {
    if (!findLanguage(code)) {
        engine::Log::warning("language " + LanguageList::quoted(code) + " is not supported");
        return;
    }
    // Only the default changes: the current language stays and no event is raised.
    default_ = std::string(code);
}

} // namespace platform
