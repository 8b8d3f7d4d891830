/*
 * Reads optional, typed fields from a JSON object and reports bad ones to the LoadContext. A
 * missing key is no error, and in both that case and a refused value the output is left untouched,
 * so callers set their default first.
 */
#include "engine/audio/RecipeFields.h"

#include <algorithm>
#include <sstream>

namespace engine::audio::fields {

namespace {
std::string range(float min, float max) {
    std::ostringstream s;
    s << "a number from " << min << " to " << max;
    return s.str();
}
} // namespace

void number(const Json& object, std::string_view key, float& out, float min, float max, LoadContext& ctx) {
    auto it = object.find(std::string(key));
    if (it == object.end()) return;
    LoadContext::Scope scope(ctx, key);
    if (!it->is_number()) { ctx.fail("expected " + range(min, max) + ", got " + describeJsonType(*it)); return; }
    double v = it->get<double>();
    // Written as a negated "inside" test so that NaN, which fails any comparison, is refused as
    // well.
    if (!(v >= min && v <= max)) { ctx.fail("expected " + range(min, max)); return; }
    out = static_cast<float>(v);
}

void text(const Json& object, std::string_view key, std::string& out, LoadContext& ctx) {
    auto it = object.find(std::string(key));
    if (it == object.end()) return;
    LoadContext::Scope scope(ctx, key);
    if (!it->is_string()) { ctx.fail("expected a string, got " + describeJsonType(*it)); return; }
    out = it->get<std::string>();
}

void flag(const Json& object, std::string_view key, bool& out, LoadContext& ctx) {
    auto it = object.find(std::string(key));
    if (it == object.end()) return;
    LoadContext::Scope scope(ctx, key);
    if (!it->is_boolean()) { ctx.fail("expected true or false, got " + describeJsonType(*it)); return; }
    out = it->get<bool>();
}

// Reports the first stray key in the object's own order and counts the others: three strays name
// one and add "(and 2 more unknown keys)".
void onlyKnown(const Json& object, std::initializer_list<std::string_view> known, LoadContext& ctx) {
    // One line however many there are: a file of a million stray keys gives one error.
    const std::string* first = nullptr;
    std::size_t more = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
        // Points at the key inside the object, which stays unchanged here, so nothing is copied
        // while scanning.
        if (!first) first = &it.key();
        else ++more;
    }
    if (!first) return;
    LoadContext::Scope scope(ctx, *first);
    std::string reason = "unknown key '" + *first + "'";
    if (more > 0) reason += " (and " + std::to_string(more) + " more unknown keys)";
    ctx.fail(std::move(reason));
}

} // namespace engine::audio::fields
