#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reading the player's languages from the operating system.
namespace LocalizationLocale {

// The preferred locales, most wanted first, as codes like "pt-BR" or "ja": SDL's preferred
// locales, then LC_ALL, LC_MESSAGES, LANG and LANGUAGE. "C" and "POSIX" are skipped.
std::vector<std::string> preferredLocales();

// A POSIX or SDL locale ("pt_BR.UTF-8@euro", "zh_TW") as a code ("pt-BR", "zh-TW"); "" for
// none ("C", "POSIX", empty).
std::string normalise(std::string_view locale);

} // namespace LocalizationLocale
} // namespace platform
