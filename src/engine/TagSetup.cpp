/*
 * Loads the game's own tag names from a JSON file into the shared tag table. install() resolves a
 * resource path, installFile() reads the file, and parse() checks it and returns the names. An
 * error at any step is returned before setGameTags(), so a bad file leaves the table as it was.
 */
#include "engine/TagSetup.h"

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Tags.h"

namespace engine {

Result<std::vector<std::string>> TagSetup::parse(const Json& doc, const std::string& file) {
    std::vector<LoadError> errors;
    // Problems are collected rather than returned at once, so one load reports them all.
    auto fail = [&](std::string where, std::string why) { errors.push_back({file, std::move(where), std::move(why)}); };
    std::vector<std::string> names;
    if (!doc.is_object()) return LoadError{file, "", "expected an object {\"tags\": [...]}"};
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "tags") fail("/" + it.key(), "unknown key (a tags file has tags)");
    auto list = doc.find("tags");
    // A missing list is an error, but an empty one is valid and yields no names.
    if (list == doc.end()) {
        fail("", "expected \"tags\": a list of tag names");
    } else if (!list->is_array()) {
        fail("/tags", "expected a list of tag names, found " + describeJsonType(*list));
    } else {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& item = (*list)[i];
            std::string where = "/tags/" + std::to_string(i);
            // The type is tested first, so the string is read only from an item that holds one.
            if (!item.is_string() || item.get<std::string>().empty()) {
                fail(where, "expected a tag name, found " + describeJsonType(item));
                continue;
            }
            std::string name = item.get<std::string>();
            bool builtIn = false;
            for (Tag t = 0; t < Tags::builtInCount; ++t) builtIn = builtIn || Tags::builtInName(t) == name;
            bool twice = false;
            // The later entry is the one reported: in ["A", "B", "A"] the error is at /tags/2.
            for (const auto& n : names) twice = twice || n == name;
            if (builtIn) fail(where, "\"" + name + "\" is one of the engine's own tags");
            else if (twice) fail(where, "tag \"" + name + "\" is named twice");
            else names.push_back(std::move(name));
        }
    }
    if (!errors.empty()) {
        // The result carries a single error, so the first keeps its place and the others are added
        // to its reason, one per line.
        LoadError e = errors.front();
        // Appended piece by piece: GCC 12 at -O3 takes "\n" + string for an overlapping copy.
        for (std::size_t i = 1; i < errors.size(); ++i) {
            e.reason += '\n';
            e.reason += errors[i].describe();
        }
        return e;
    }
    return names;
}

Status<> TagSetup::installFile(const std::filesystem::path& file, const std::string& displayName) {
    auto doc = readJsonFile(file, displayName);
    if (!doc) return doc.error();
    auto names = parse(doc.value(), displayName);
    if (!names) return names.error();
    Tags::table().setGameTags(std::move(names.value()));
    return {};
}

Status<> TagSetup::install(const Resources& resources, std::string_view path) {
    auto file = resources.fileFor(path, ".json");
    if (!file) return file.error();
    return installFile(file.value(), std::string(path) + ".json");
}

} // namespace engine
