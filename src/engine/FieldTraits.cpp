/*
 * Turns parsed JSON values into typed field values, recording a mismatch in the LoadContext and
 * returning false or nothing. Single values are checked by expectType and then converted; vectors
 * and number-form colours go through readFloats into a local buffer, so a failed read leaves the
 * target untouched. The fieldread functions do the JSON work for the templates in the header.
 * Errors take the context's current path, so a nested value must be read while its Scope is alive.
 * Object references are only queued here, and their target must stay at the same address until the
 * fixups run.
 */
#include "engine/FieldTraits.h"

#include <cmath>
#include <limits>

#include "engine/Json.h"

namespace engine {
namespace {

bool expectType(bool ok, const Json& j, LoadContext& ctx, const char* wanted) {
    if (!ok) ctx.fail(std::string("expected ") + wanted + ", found " + describeJsonType(j));
    return ok;
}

// Fills out[0..] from an array of minCount..maxCount numbers, or from an object whose keys are
// `names` (keys left out keep their value).
bool readFloats(const Json& j, LoadContext& ctx, float* out, std::size_t minCount, std::size_t maxCount,
                const char* const* names, const char* wanted) {
    // The length is checked before anything is written, so `out` needs room for maxCount floats
    // and no more.
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) {
            ctx.fail(std::string("expected ") + wanted + ", found an array of " + std::to_string(j.size()));
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                // The index joins the path only for this error, so the message points at the
                // element and not at the whole array.
                LoadContext::Scope s(ctx, i);
                ctx.fail("expected a number, found " + describeJsonType(j[i]));
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Ends at maxCount when no name matches, which the check below reports as an unknown
            // component.
            std::size_t k = 0;
            while (k < maxCount && it.key() != names[k]) ++k;
            LoadContext::Scope s(ctx, it.key());
            if (k == maxCount) { ctx.fail("unknown component '" + it.key() + "'"); return false; }
            if (!it->is_number()) { ctx.fail("expected a number, found " + describeJsonType(*it)); return false; }
            // Components the object does not name keep what the caller put in `out`: {"y": 2} read
            // over (1, 5) gives (1, 2).
            out[k] = it->get<float>();
        }
        return true;
    }
    return expectType(false, j, ctx, wanted);
}

} // namespace

namespace fieldread {

bool isNull(const Json& j) { return j.is_null(); }

std::optional<std::string> string(const Json& j, LoadContext& ctx, const char* wanted) {
    if (!expectType(j.is_string(), j, ctx, wanted)) return std::nullopt;
    return j.get<std::string>();
}

bool object(const Json& j, LoadContext& ctx) { return expectType(j.is_object(), j, ctx, "an object"); }

// Returns the index in `values`, not the enum's number, so the caller can look the value up in its
// own table. Names must match exactly, and the first match wins when two entries share a name or
// number.
std::optional<std::size_t> enumValue(const Json& j, std::span<const EnumValue> values, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].name == name) return i;
        std::string known;
        for (const auto& v : values) known += (known.empty() ? "" : ", ") + std::string(v.name);
        ctx.fail("unknown value '" + name + "' (expected one of " + known + ")");
        return std::nullopt;
    }
    // A number written with a fraction, even 1.0, is stored as a float and falls through to the
    // type error below.
    if (j.is_number_integer() || j.is_number_unsigned()) {
        auto n = j.get<std::int64_t>();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].number == n) return i;
        ctx.fail("no value numbered " + std::to_string(n));
        return std::nullopt;
    }
    expectType(false, j, ctx, "a value name");
    return std::nullopt;
}

bool list(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& size,
          const std::function<bool(std::size_t, const Json&)>& item) {
    if (!expectType(j.is_array(), j, ctx, "a list")) return false;
    // Called before any item, and for an empty array too, so the caller can allocate storage whose
    // elements then stay in place.
    size(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, i);
        // The call stands left of && so that later elements are still read after one fails, and a
        // single load reports their errors as well.
        ok = item(i, j[i]) && ok;
    }
    return ok;
}

void assetFailed(LoadContext& ctx, const std::string& path, const LoadError& e) {
    // When the error concerns this very file and has no place inside it, the reason alone is
    // enough; the full description would name the path twice.
    ctx.fail("cannot load '" + path + "': " + (e.file == path && e.where.empty() ? e.reason : e.describe()));
}

} // namespace fieldread

bool FieldTraits<bool>::read(const Json& j, bool& out, LoadContext& ctx) {
    if (!expectType(j.is_boolean(), j, ctx, "true or false")) return false;
    out = j.get<bool>();
    return true;
}

bool FieldTraits<int>::read(const Json& j, int& out, LoadContext& ctx) {
    if (!expectType(j.is_number(), j, ctx, "a whole number")) return false;
    // Going through double lets 3.0 pass as 3 while 2.5 is refused. The range test must precede
    // the cast, because converting an out-of-range double to int is undefined; 2147483648 is
    // rejected here.
    double d = j.get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        ctx.fail("expected a whole number, found " + j.dump());
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool FieldTraits<float>::read(const Json& j, float& out, LoadContext& ctx) {
    if (!expectType(j.is_number(), j, ctx, "a number")) return false;
    out = j.get<float>();
    return true;
}

bool FieldTraits<std::string>::read(const Json& j, std::string& out, LoadContext& ctx) {
    if (!expectType(j.is_string(), j, ctx, "a string")) return false;
    out = j.get<std::string>();
    return true;
}

bool FieldTraits<Vec2>::read(const Json& j, Vec2& out, LoadContext& ctx) {
    static const char* const names[] = {"x", "y"};
    // Seeded with the present value so that keys left out of the object form keep it.
    float v[2] = {out.x, out.y};
    if (!readFloats(j, ctx, v, 2, 2, names, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldTraits<Vec3>::read(const Json& j, Vec3& out, LoadContext& ctx) {
    static const char* const names[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, 0.0f};
    // A two-element array must reset z to 0, whereas an object without "z" keeps the old one.
    if (!j.is_array()) v[2] = out.z;
    if (!readFloats(j, ctx, v, 2, 3, names, "[x, y] or [x, y, z]")) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldTraits<Rgba>::read(const Json& j, Rgba& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Seven characters are '#' and six digits, nine add two digits of alpha.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        unsigned long bits = 0;
        for (std::size_t i = 1; ok && i < s.size(); ++i) {
            char c = s[i];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                     : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            // A bad digit clears `ok`, which also ends the loop; it counts as 0 in `bits`, but
            // that result is never used.
            ok = d >= 0;
            bits = bits * 16 + static_cast<unsigned long>(d < 0 ? 0 : d);
        }
        if (!ok) { ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\""); return false; }
        // With eight digits the low byte is alpha: "#ff800080" gives colour 0xff8000 and alpha 128
        // / 255, about 0.5.
        if (s.size() == 7) out = Rgba::fromHex(static_cast<unsigned>(bits));
        else out = Rgba::fromHex(static_cast<unsigned>(bits >> 8), (bits & 0xff) / 255.0f);
        return true;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4] = {out.r, out.g, out.b, 1.0f};
    // As with z in Vec3, a three-element array means opaque, while an object without "a" keeps its
    // alpha.
    if (!j.is_array()) v[3] = out.a;
    if (!readFloats(j, ctx, v, 3, 4, names, "a colour")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<LayerMask>::read(const Json& j, LayerMask& out, LoadContext& ctx) {
    // A number is the mask itself: 5 selects layers 0 and 2, and -1 selects all 32.
    if (j.is_number_unsigned() || j.is_number_integer()) {
        out.bits = static_cast<std::uint32_t>(j.get<std::int64_t>());
        return true;
    }
    std::vector<std::string> names;
    if (j.is_string()) names.push_back(j.get<std::string>());
    else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, i);
            if (!expectType(j[i].is_string(), j[i], ctx, "a layer name")) return false;
            names.push_back(j[i].get<std::string>());
        }
    } else {
        return expectType(false, j, ctx, "a list of layer names");
    }
    std::vector<std::string> unknown;
    // The known layers are stored even when an unknown name makes the read fail.
    out = Layers::table().mask(names, &unknown);
    for (auto& u : unknown) ctx.fail("unknown layer '" + u + "'");
    return unknown.empty();
}

bool FieldTraits<ObjectRef>::read(const Json& j, ObjectRef& out, LoadContext& ctx) {
    if (j.is_null()) { out = {}; return true; }
    if (!expectType(j.is_string(), j, ctx, "an object path")) return false;
    ObjectRef* target = &out;
    // Until the fixup runs, `out` keeps its old value. Returning true here means only that the
    // path is a string; a missing object is reported by resolveFixups.
    ctx.addFixup(j.get<std::string>(), [target](SceneObject* o) { *target = ObjectRef(o); return true; });
    return true;
}

} // namespace engine
