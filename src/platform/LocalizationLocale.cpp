/*
 * Gathers the player's locales from SDL and the environment into one list without duplicates. Each
 * raw name passes through normalise(), and a code that turns up again keeps its first, more wanted
 * place.
 */
#include "platform/LocalizationLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace platform::LocalizationLocale {

std::string normalise(std::string_view locale) {
    // The cut comes first so that "C.UTF-8" becomes "C" and is dropped below. With neither mark
    // present, substr() takes the whole name.
    std::string s(locale.substr(0, locale.find_first_of(".@")));
    std::replace(s.begin(), s.end(), '_', '-');
    if (s.empty() || s == "C" || s == "POSIX") return "";
    return s;
}

std::vector<std::string> preferredLocales() {
    std::vector<std::string> out;
    auto add = [&](std::string_view raw) {
        std::string code = normalise(raw);
        if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    };
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        for (SDL_Locale* l = list; l->language; ++l) {
            std::string code = l->language;
            if (l->country) code += std::string("-") + l->country;
            add(code);
        }
        SDL_free(list);
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var)) add(v);
    if (const char* v = std::getenv("LANGUAGE")) {
        std::string_view rest(v);
        // LANGUAGE holds several names split by colons; the empty piece in "de::fr" is dropped by
        // add().
        while (!rest.empty()) {
            auto colon = rest.find(':');
            add(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return out;
}

} // namespace platform::LocalizationLocale
