/*
 * Turns the JSON language index into an ordered list of codes, from text in memory or from a file.
 * Both entry points parse the JSON first, pass the result to one shared conversion and turn
 * std::bad_alloc into a load error. A document of the wrong shape ends the load, while a bad
 * default or a bad single entry costs only a log message and the rest is still read.
 */
#include "platform/LanguageList.h"

#include <new>

#include "engine/AssetPath.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace platform {

namespace {

engine::Result<LanguageList> fromJson(const engine::Json& j, const std::string& file) {
    if (!j.is_object()) return engine::LoadError{file, "/", "expected {\"default\": code, \"languages\": [codes]}"};
    auto list = j.find("languages");
    if (list == j.end() || !list->is_array())
        return engine::LoadError{file, "/languages", "expected an array of language codes"};
    LanguageList out;
    // A missing default leaves defaultCode empty without a message. A default that is present is
    // not compared with the list here; Localizer does that once it knows which tables loaded.
    if (auto d = j.find("default"); d != j.end()) {
        if (d->is_string()) out.defaultCode = d->get<std::string>();
        else engine::Log::warning(file + ": /default: expected a language code, got " + engine::describeJsonType(*d));
    }
    if (list->size() > LanguageList::kMaxLanguages)
        engine::Log::error(file + ": /languages: " + std::to_string(list->size()) + " languages; the first " +
                           std::to_string(LanguageList::kMaxLanguages) + " are read, the rest left out");
    // The bound counts entries looked at, not codes kept: of 70 entries, indexes 0 to 63 are read,
    // and a rejected one among them still uses up a place.
    for (std::size_t i = 0; i < list->size() && i < LanguageList::kMaxLanguages; ++i) {
        const engine::Json& code = (*list)[i];
        std::string where = file + ": /languages/" + std::to_string(i) + ": ";
        if (!code.is_string()) {
            engine::Log::warning(where + "expected a language code, got " + engine::describeJsonType(code));
            continue;
        }
        const std::string& text = code.get_ref<const std::string&>();
        if (std::string why = LanguageList::codeProblem(text); !why.empty()) {
            engine::Log::warning(where + "language code " + LanguageList::quoted(text) + " left out: " + why);
            continue;
        }
        out.codes.push_back(text);
    }
    return out;
}

} // namespace

std::string LanguageList::codeProblem(std::string_view code) {
    // size() counts bytes, so a character of several bytes uses up several of the 64.
    if (code.size() > 64) return "a language code has at most 64 characters";
    return engine::AssetPath::nameProblem(code);
}

std::string LanguageList::quoted(std::string_view code) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    // The cut applies to input bytes. An escaped byte takes four characters, so the result can
    // reach 320 characters plus the dots and quotes.
    for (std::size_t i = 0; i < code.size() && i < 80; ++i) {
        // Without the unsigned cast, a byte from 0x80 up could be negative and index outside kHex.
        auto u = static_cast<unsigned char>(code[i]);
        if (u < 0x20 || u >= 0x7f || u == '"' || u == '\\') {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += code[i];
        }
    }
    if (code.size() > 80) out += "...";
    return out + "\"";
}

// A loader reports running out of memory as a load error, never by an exception.
engine::Result<LanguageList> LanguageList::parse(std::string_view text, const std::string& file) {
    try {
        auto json = engine::parseJson(text, file);
        if (!json) return json.error();
        return fromJson(json.value(), file);
    } catch (const std::bad_alloc&) {
        return engine::LoadError::outOfMemory(file);
    }
}

engine::Result<LanguageList> LanguageList::read(const std::filesystem::path& path, const std::string& displayName) {
    try {
        auto json = engine::readJsonFile(path, displayName);
        if (!json) return json.error();
        return fromJson(json.value(), displayName);
    } catch (const std::bad_alloc&) {
        return engine::LoadError::outOfMemory(displayName);
    }
}

} // namespace platform
