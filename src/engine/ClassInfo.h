#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/Sequence.h"
#include "engine/Value.h"

namespace engine {

// One configurable field: read from data into an owner, and re-pointed when it is cloned.
// The owner pointer is the Component* of a component, or the record itself for a record.
struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(void* owner, const Json& value, LoadContext& ctx)> read;
    std::function<void(void* owner, const CloneMap& map)> remap;
};

// The configurable fields of a class or a record.
class FieldList {
public:
    void add(FieldInfo f);
    const FieldInfo* find(std::string_view name) const;
    const std::vector<FieldInfo>& all() const { return fields_; }
    // Reads every key of `object` except `skip` into `owner`; unknown keys are errors that
    // name `ownerName`. Returns false if any key failed.
    bool read(void* owner, const Json& object, LoadContext& ctx, std::string_view ownerName,
              std::initializer_list<std::string_view> skip = {}) const;
    // Re-points every reference field of `owner` through `map`.
    void remap(void* owner, const CloneMap& map) const;

private:
    std::vector<FieldInfo> fields_;
};

// A method callable by name with an optional argument.
struct MethodInfo {
    std::string name;
    std::function<bool(Component& self, const Value& argument)> call;
};

// What the engine knows of one component class: its name, how to make and copy one,
// its configurable fields and its methods callable by name.
class ClassInfo {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    // A new component with the class defaults.
    std::shared_ptr<Component> create() const { return create_(); }
    // A copy of `original` (which must be of this class) with a fresh life.
    std::shared_ptr<Component> clone(const Component& original) const { return clone_(original); }
    const FieldList& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    // The method of that name, or nullptr.
    const MethodInfo* method(std::string_view name) const;

private:
    template <typename T> friend class ClassBuilder;
    ClassInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    template <typename T> friend ClassInfo& classInfoOf();
    friend class ComponentRegistry;

    std::string name_;
    std::type_index type_;
    std::function<std::shared_ptr<Component>()> create_;
    std::function<std::shared_ptr<Component>(const Component&)> clone_;
    FieldList fields_;
    std::vector<MethodInfo> methods_;
};

namespace detail {

template <typename A> std::optional<std::decay_t<A>> fromValue(const Value& v) {
    using D = std::decay_t<A>;
    if (std::holds_alternative<std::monostate>(v)) return D{};
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
        if (auto* f = std::get_if<float>(&v); f && *f == static_cast<float>(static_cast<int>(*f)))
            return static_cast<int>(*f);
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
    } else {
        static_assert(sizeof(D) == 0, "methods by name take no argument, or a bool, int, float or string");
    }
    return std::nullopt;
}

template <typename R> void finishCall(Component& self, R&& result) {
    if constexpr (std::is_same_v<std::decay_t<R>, Sequence>) self.startSequence(std::move(result));
}

} // namespace detail

// Declares a component class's fields and methods; passed to T::describe.
template <typename T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A configurable field named `name` (the name used in data).
    template <typename M, typename C> ClassBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.kind = FieldTraits<M>::kind;
        f.read = [member](void* owner, const Json& j, LoadContext& ctx) {
            T* self = static_cast<T*>(static_cast<Component*>(owner));
            return FieldTraits<M>::read(j, self->*member, ctx);
        };
        if constexpr (requires(M& m, const CloneMap& map) { FieldTraits<M>::remap(m, map); }) {
            f.remap = [member](void* owner, const CloneMap& map) {
                T* self = static_cast<T*>(static_cast<Component*>(owner));
                FieldTraits<M>::remap(self->*member, map);
            };
        }
        info_.fields_.add(std::move(f));
        return *this;
    }

    // A method callable by name: no argument or one bool/int/float/string; a method returning
    // a Sequence is started as one when called by name.
    template <typename R, typename C, typename... A> ClassBuilder& method(const char* name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(A) <= 1, "methods by name take at most one argument");
        MethodInfo m;
        m.name = name;
        m.call = [fn](Component& c, const Value& v) -> bool {
            T& self = static_cast<T&>(c);
            if constexpr (sizeof...(A) == 0) {
                if constexpr (std::is_void_v<R>) (self.*fn)();
                else detail::finishCall(c, (self.*fn)());
                return true;
            } else {
                auto arg = detail::fromValue<A...>(v);
                if (!arg) return false;
                if constexpr (std::is_void_v<R>) (self.*fn)(std::move(*arg));
                else detail::finishCall(c, (self.*fn)(std::move(*arg)));
                return true;
            }
        };
        info_.methods_.push_back(std::move(m));
        return *this;
    }

    // Takes over the fields and methods of a registered base class.
    template <typename Base> ClassBuilder& inherit();

private:
    ClassInfo& info_;
};

// Declares a record's fields; passed to RecordTraits<S>::describe.
template <typename S>
class RecordBuilder {
public:
    explicit RecordBuilder(FieldList& list) : list_(list) {}
    template <typename M> RecordBuilder& field(const char* name, M S::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldTraits<M>::kind;
        f.read = [member](void* owner, const Json& j, LoadContext& ctx) {
            return FieldTraits<M>::read(j, static_cast<S*>(owner)->*member, ctx);
        };
        if constexpr (requires(M& m, const CloneMap& map) { FieldTraits<M>::remap(m, map); }) {
            f.remap = [member](void* owner, const CloneMap& map) {
                FieldTraits<M>::remap(static_cast<S*>(owner)->*member, map);
            };
        }
        list_.add(std::move(f));
        return *this;
    }

private:
    FieldList& list_;
};

template <DataRecord S> const FieldList& recordFields() {
    static const FieldList list = [] {
        FieldList l;
        RecordBuilder<S> b(l);
        RecordTraits<S>::describe(b);
        return l;
    }();
    return list;
}

template <DataRecord S> struct FieldTraits<S> {
    static constexpr const char* kind = "record";
    static bool read(const Json& j, S& out, LoadContext& ctx) {
        if (!fieldread::object(j, ctx)) return false;
        return recordFields<S>().read(&out, j, ctx, "this record");
    }
    static void remap(S& value, const CloneMap& map) { recordFields<S>().remap(&value, map); }
};

// The registry of component classes by name and by type.
class ComponentRegistry {
public:
    // Registers a class under `name`; false (and an error log) if another class has the name.
    static bool add(ClassInfo& info, std::string_view name);
    static const ClassInfo* find(std::string_view name);
    static const ClassInfo* find(const std::type_info& type);
    // Every registered class, by name.
    static std::vector<const ClassInfo*> all();
};

// The class information of T, built on first use from T::describe (if T has one).
template <typename T> ClassInfo& classInfoOf() {
    static ClassInfo& info = []() -> ClassInfo& {
        static ClassInfo i(std::string(), std::type_index(typeid(T)));
        if constexpr (std::is_default_constructible_v<T>)
            i.create_ = [] { return std::shared_ptr<Component>(std::make_shared<T>()); };
        else
            i.create_ = [] { return std::shared_ptr<Component>(); };
        i.clone_ = [](const Component& c) {
            return std::shared_ptr<Component>(std::make_shared<T>(static_cast<const T&>(c)));
        };
        ClassBuilder<T> builder(i);
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        return i;
    }();
    return info;
}

template <typename T> template <typename Base> ClassBuilder<T>& ClassBuilder<T>::inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    const ClassInfo& base = classInfoOf<Base>();
    for (const auto& f : base.fields().all()) info_.fields_.add(f);
    for (const auto& m : base.methods()) info_.methods_.push_back(m);
    return *this;
}

} // namespace engine

#define HB_CONCAT_INNER(a, b) a##b
#define HB_CONCAT(a, b) HB_CONCAT_INNER(a, b)
// Registers component class T under its own name; write it once, in the class's .cpp file.
#define HB_COMPONENT(T)                                                                            \
    [[maybe_unused]] static const bool HB_CONCAT(hbComponentRegistered, __COUNTER__) =             \
        ::engine::ComponentRegistry::add(::engine::classInfoOf<T>(), #T)
