#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/CloneMap.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/LoadContext.h"
#include "engine/ObjectRef.h"
#include "engine/Resources.h"
#include "engine/Rgba.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

// Value names of an enumeration used in data. Specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> values{{{"Walk", E::Walk}, ...}};
template <typename E> struct EnumTraits;

// Fields of a plain record (a struct inside a component, such as a wave). Specialise with
//   static void describe(RecordBuilder<S>& r) { r.field("name", &S::name); }
template <typename S> struct RecordTraits;

template <typename E>
concept DataEnum = std::is_enum_v<E> && requires { EnumTraits<E>::values; };

// The data name of an enum value ("" for a value without one).
template <DataEnum E> constexpr std::string_view enumName(E value) {
    for (const auto& [n, v] : EnumTraits<E>::values)
        if (v == value) return n;
    return {};
}

template <typename S>
concept DataRecord = std::is_class_v<S> && requires { &RecordTraits<S>::describe; };

// How a configurable field is read from data and re-pointed when its owner is cloned.
// Every supported type has: kind (a word for docs and errors), read(json, value&, ctx) -> bool,
// and optionally remap(value&, map).
template <typename T> struct FieldTraits;

namespace detail {

inline bool expectType(bool ok, const Json& j, LoadContext& ctx, const char* wanted) {
    if (!ok) ctx.fail(std::string("expected ") + wanted + ", found " + describeJsonType(j));
    return ok;
}

inline bool readFloats(const Json& j, LoadContext& ctx, float* out, std::size_t minCount, std::size_t maxCount,
                       const char* const* names, const char* wanted) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) {
            ctx.fail(std::string("expected ") + wanted + ", found an array of " + std::to_string(j.size()));
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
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
            std::size_t k = 0;
            while (k < maxCount && it.key() != names[k]) ++k;
            LoadContext::Scope s(ctx, it.key());
            if (k == maxCount) { ctx.fail("unknown component '" + it.key() + "'"); return false; }
            if (!it->is_number()) { ctx.fail("expected a number, found " + describeJsonType(*it)); return false; }
            out[k] = it->get<float>();
        }
        return true;
    }
    return expectType(false, j, ctx, wanted);
}

} // namespace detail

template <> struct FieldTraits<bool> {
    static constexpr const char* kind = "bool";
    static bool read(const Json& j, bool& out, LoadContext& ctx) {
        if (!detail::expectType(j.is_boolean(), j, ctx, "true or false")) return false;
        out = j.get<bool>();
        return true;
    }
};

template <> struct FieldTraits<int> {
    static constexpr const char* kind = "int";
    static bool read(const Json& j, int& out, LoadContext& ctx) {
        if (!detail::expectType(j.is_number(), j, ctx, "a whole number")) return false;
        double d = j.get<double>();
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
            ctx.fail("expected a whole number, found " + j.dump());
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }
};

template <> struct FieldTraits<float> {
    static constexpr const char* kind = "float";
    static bool read(const Json& j, float& out, LoadContext& ctx) {
        if (!detail::expectType(j.is_number(), j, ctx, "a number")) return false;
        out = j.get<float>();
        return true;
    }
};

template <> struct FieldTraits<std::string> {
    static constexpr const char* kind = "string";
    static bool read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!detail::expectType(j.is_string(), j, ctx, "a string")) return false;
        out = j.get<std::string>();
        return true;
    }
};

template <> struct FieldTraits<Vec2> {
    static constexpr const char* kind = "Vec2";
    static bool read(const Json& j, Vec2& out, LoadContext& ctx) {
        static const char* const names[] = {"x", "y"};
        float v[2] = {out.x, out.y};
        if (!detail::readFloats(j, ctx, v, 2, 2, names, "[x, y]")) return false;
        out = {v[0], v[1]};
        return true;
    }
};

template <> struct FieldTraits<Vec3> {
    static constexpr const char* kind = "Vec3";
    static bool read(const Json& j, Vec3& out, LoadContext& ctx) {
        static const char* const names[] = {"x", "y", "z"};
        float v[3] = {out.x, out.y, 0.0f};
        if (!j.is_array()) v[2] = out.z;
        if (!detail::readFloats(j, ctx, v, 2, 3, names, "[x, y] or [x, y, z]")) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
};

template <> struct FieldTraits<Rgba> {
    static constexpr const char* kind = "Rgba";
    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] in 0..1, or {"r":..,"g":..,"b":..,"a":..}.
    static bool read(const Json& j, Rgba& out, LoadContext& ctx) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
            unsigned long bits = 0;
            for (std::size_t i = 1; ok && i < s.size(); ++i) {
                char c = s[i];
                int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                         : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
                ok = d >= 0;
                bits = bits * 16 + static_cast<unsigned long>(d < 0 ? 0 : d);
            }
            if (!ok) { ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\""); return false; }
            if (s.size() == 7) out = Rgba::fromHex(static_cast<unsigned>(bits));
            else out = Rgba::fromHex(static_cast<unsigned>(bits >> 8), (bits & 0xff) / 255.0f);
            return true;
        }
        static const char* const names[] = {"r", "g", "b", "a"};
        float v[4] = {out.r, out.g, out.b, 1.0f};
        if (!j.is_array()) v[3] = out.a;
        if (!detail::readFloats(j, ctx, v, 3, 4, names, "a colour")) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
};

template <> struct FieldTraits<LayerMask> {
    static constexpr const char* kind = "layer mask";
    // A list of layer names, one name, or the bits as a number.
    static bool read(const Json& j, LayerMask& out, LoadContext& ctx) {
        if (j.is_number_unsigned() || j.is_number_integer()) {
            out.bits = static_cast<std::uint32_t>(j.get<std::int64_t>());
            return true;
        }
        std::vector<std::string> names;
        if (j.is_string()) names.push_back(j.get<std::string>());
        else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) {
                LoadContext::Scope s(ctx, i);
                if (!detail::expectType(j[i].is_string(), j[i], ctx, "a layer name")) return false;
                names.push_back(j[i].get<std::string>());
            }
        } else {
            return detail::expectType(false, j, ctx, "a list of layer names");
        }
        std::vector<std::string> unknown;
        out = Layers::table().mask(names, &unknown);
        for (auto& u : unknown) ctx.fail("unknown layer '" + u + "'");
        return unknown.empty();
    }
};

template <DataEnum E> struct FieldTraits<E> {
    static constexpr const char* kind = "enum";
    // A value name, or its number.
    static bool read(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_string()) {
            std::string name = j.get<std::string>();
            for (const auto& [n, v] : EnumTraits<E>::values)
                if (n == name) { out = v; return true; }
            std::string known;
            for (const auto& [n, v] : EnumTraits<E>::values) known += (known.empty() ? "" : ", ") + std::string(n);
            ctx.fail("unknown value '" + name + "' (expected one of " + known + ")");
            return false;
        }
        if (j.is_number_integer() || j.is_number_unsigned()) {
            auto n = j.get<std::int64_t>();
            for (const auto& [name, v] : EnumTraits<E>::values)
                if (static_cast<std::int64_t>(v) == n) { out = v; return true; }
            ctx.fail("no value numbered " + std::to_string(n));
            return false;
        }
        return detail::expectType(false, j, ctx, "a value name");
    }
};

template <typename T> struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!detail::expectType(j.is_array(), j, ctx, "a list")) return false;
        // Sized first and filled in place, then moved whole (the buffer moves with it), so
        // object references waiting for the tree keep pointing at their element. Kept even
        // when an element fails: the load fails, but the waiting references stay valid.
        std::vector<T> items(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, i);
            ok = FieldTraits<T>::read(j[i], items[i], ctx) && ok;
        }
        out = std::move(items);
        return ok;
    }
    static void remap(std::vector<T>& v, const CloneMap& map) {
        if constexpr (requires(T& t) { FieldTraits<T>::remap(t, map); })
            for (auto& item : v) FieldTraits<T>::remap(item, map);
    }
};

template <typename T> struct FieldTraits<std::optional<T>> {
    static constexpr const char* kind = "optional";
    // A value, or null for none.
    static bool read(const Json& j, std::optional<T>& out, LoadContext& ctx) {
        if (j.is_null()) { out.reset(); return true; }
        // Read in place: an object reference inside waits for the tree at this address.
        out.emplace();
        return FieldTraits<T>::read(j, *out, ctx);
    }
};

template <> struct FieldTraits<ObjectRef> {
    static constexpr const char* kind = "object";
    // The path of an object in the same tree ("." for the root), or null for none.
    static bool read(const Json& j, ObjectRef& out, LoadContext& ctx) {
        if (j.is_null()) { out = {}; return true; }
        if (!detail::expectType(j.is_string(), j, ctx, "an object path")) return false;
        ObjectRef* target = &out;
        ctx.addFixup(j.get<std::string>(), [target](SceneObject* o) { *target = ObjectRef(o); return true; });
        return true;
    }
    static void remap(ObjectRef& ref, const CloneMap& map) {
        if (auto it = map.objects.find(ref.get()); it != map.objects.end()) ref = ObjectRef(it->second);
    }
};

template <typename T> struct FieldTraits<ComponentRef<T>> {
    static constexpr const char* kind = "component";
    // The path of the object carrying the component ("." for the root), or null for none.
    static bool read(const Json& j, ComponentRef<T>& out, LoadContext& ctx) {
        if (j.is_null()) { out = {}; return true; }
        if (!detail::expectType(j.is_string(), j, ctx, "an object path")) return false;
        ComponentRef<T>* target = &out;
        ctx.addFixup(j.get<std::string>(), [target](SceneObject* o) {
            T* c = o->getComponent<T>();
            *target = ComponentRef<T>(c);
            return c != nullptr;
        });
        return true;
    }
    static void remap(ComponentRef<T>& ref, const CloneMap& map) {
        if (auto it = map.components.find(ref.untyped()); it != map.components.end()) ref.setUntyped(it->second);
    }
};

template <typename T> struct FieldTraits<AssetRef<T>> {
    static constexpr const char* kind = "asset";
    // An asset path, or null / "" for none.
    static bool read(const Json& j, AssetRef<T>& out, LoadContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) { out = {}; return true; }
        if (!detail::expectType(j.is_string(), j, ctx, "an asset path")) return false;
        std::string path = j.get<std::string>();
        if (!ctx.resources()) { ctx.fail("assets cannot be loaded here"); return false; }
        auto loaded = ctx.resources()->load<T>(path);
        if (!loaded) {
            const LoadError& e = loaded.error();
            ctx.fail("cannot load '" + path + "': " + (e.file == path && e.where.empty() ? e.reason : e.describe()));
            return false;
        }
        out = AssetRef<T>(loaded.value(), path);
        return true;
    }
};

} // namespace engine
