#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/CloneMap.h"
#include "engine/JsonFwd.h"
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
// and optionally remap(value&, map). The data itself is only passed along here: the readers
// that look into it are compiled once, in FieldTraits.cpp (see fieldread below).
template <typename T> struct FieldTraits;

// The plain readers the field templates are built on. Each records its error at the context's
// current place and returns false (or nothing) when the data does not fit.
namespace fieldread {

// One value of an enumeration as data names it.
struct EnumValue {
    std::string_view name;
    std::int64_t number;
};

// True when `j` is null.
bool isNull(const Json& j);
// The text of a string; otherwise an error "expected <wanted>, found ...".
std::optional<std::string> string(const Json& j, LoadContext& ctx, const char* wanted);
// True when `j` is an object; otherwise an error "expected an object, found ...".
bool object(const Json& j, LoadContext& ctx);
// The position in `values` of the value `j` names, by name or by number.
std::optional<std::size_t> enumValue(const Json& j, std::span<const EnumValue> values, LoadContext& ctx);
// A list: an error unless `j` is an array; else `size(n)` once, then `item(i, element)` for
// each element, inside its place. True when every element read.
bool list(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& size,
          const std::function<bool(std::size_t, const Json&)>& item);
// Records that the asset at `path` did not load, with the asset's own error.
void assetFailed(LoadContext& ctx, const std::string& path, const LoadError& error);

} // namespace fieldread

template <> struct FieldTraits<bool> {
    static constexpr const char* kind = "bool";
    static bool read(const Json& j, bool& out, LoadContext& ctx);
};

template <> struct FieldTraits<int> {
    static constexpr const char* kind = "int";
    static bool read(const Json& j, int& out, LoadContext& ctx);
};

template <> struct FieldTraits<float> {
    static constexpr const char* kind = "float";
    static bool read(const Json& j, float& out, LoadContext& ctx);
};

template <> struct FieldTraits<std::string> {
    static constexpr const char* kind = "string";
    static bool read(const Json& j, std::string& out, LoadContext& ctx);
};

template <> struct FieldTraits<Vec2> {
    static constexpr const char* kind = "Vec2";
    // [x, y] or {"x": .., "y": ..} (keys left out keep their value).
    static bool read(const Json& j, Vec2& out, LoadContext& ctx);
};

template <> struct FieldTraits<Vec3> {
    static constexpr const char* kind = "Vec3";
    // [x, y] (z = 0), [x, y, z], or an object of x, y, z.
    static bool read(const Json& j, Vec3& out, LoadContext& ctx);
};

template <> struct FieldTraits<Rgba> {
    static constexpr const char* kind = "Rgba";
    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] in 0..1, or {"r":..,"g":..,"b":..,"a":..}.
    static bool read(const Json& j, Rgba& out, LoadContext& ctx);
};

template <> struct FieldTraits<LayerMask> {
    static constexpr const char* kind = "layer mask";
    // A list of layer names, one name, or the bits as a number.
    static bool read(const Json& j, LayerMask& out, LoadContext& ctx);
};

template <DataEnum E> struct FieldTraits<E> {
    static constexpr const char* kind = "enum";
    // A value name, or its number.
    static bool read(const Json& j, E& out, LoadContext& ctx) {
        static constexpr auto names = [] {
            std::array<fieldread::EnumValue, std::size(EnumTraits<E>::values)> table{};
            std::size_t i = 0;
            for (const auto& [name, value] : EnumTraits<E>::values) table[i++] = {name, static_cast<std::int64_t>(value)};
            return table;
        }();
        auto index = fieldread::enumValue(j, names, ctx);
        if (!index) return false;
        out = EnumTraits<E>::values[*index].second;
        return true;
    }
};

template <typename T> struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        // Sized first and filled in place, then moved whole (the buffer moves with it), so
        // object references waiting for the tree keep pointing at their element. Kept even
        // when an element fails: the load fails, but the waiting references stay valid.
        std::vector<T> items;
        bool sized = false;
        bool ok = fieldread::list(
            j, ctx, [&](std::size_t n) { items = std::vector<T>(n); sized = true; },
            [&](std::size_t i, const Json& item) { return FieldTraits<T>::read(item, items[i], ctx); });
        if (sized) out = std::move(items);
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
        if (fieldread::isNull(j)) { out.reset(); return true; }
        // Read in place: an object reference inside waits for the tree at this address.
        out.emplace();
        return FieldTraits<T>::read(j, *out, ctx);
    }
};

template <> struct FieldTraits<ObjectRef> {
    static constexpr const char* kind = "object";
    // The path of an object in the same tree ("." for the root), or null for none.
    static bool read(const Json& j, ObjectRef& out, LoadContext& ctx);
    static void remap(ObjectRef& ref, const CloneMap& map) {
        if (auto it = map.objects.find(ref.get()); it != map.objects.end()) ref = ObjectRef(it->second);
    }
};

template <typename T> struct FieldTraits<ComponentRef<T>> {
    static constexpr const char* kind = "component";
    // The path of the object carrying the component ("." for the root), or null for none.
    static bool read(const Json& j, ComponentRef<T>& out, LoadContext& ctx) {
        if (fieldread::isNull(j)) { out = {}; return true; }
        auto path = fieldread::string(j, ctx, "an object path");
        if (!path) return false;
        ComponentRef<T>* target = &out;
        ctx.addFixup(std::move(*path), [target](SceneObject* o) {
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
        if (fieldread::isNull(j)) { out = {}; return true; }
        auto path = fieldread::string(j, ctx, "an asset path");
        if (!path) return false;
        if (path->empty()) { out = {}; return true; }
        if (!ctx.resources()) { ctx.fail("assets cannot be loaded here"); return false; }
        auto loaded = ctx.resources()->load<T>(*path);
        if (!loaded) { fieldread::assetFailed(ctx, *path, loaded.error()); return false; }
        out = AssetRef<T>(loaded.value(), *path);
        return true;
    }
};

} // namespace engine
