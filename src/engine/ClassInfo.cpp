/*
 * Looks up classes, fields and methods at run time and applies the per-field functions stored with
 * them. Classes enter one registry, kept by name and by type, through ComponentRegistry::add;
 * FieldList::read then fills an owner from data and FieldList::remap fixes its references after
 * cloning. The registry holds plain pointers, so a registered ClassInfo must stay alive as long as
 * lookups can happen.
 */
#include "engine/ClassInfo.h"

#include <map>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, const ClassInfo*, std::less<>> byName;
    std::map<std::type_index, const ClassInfo*> byType;
};

// Built on first call, since HB_COMPONENT registers classes during static initialisation, when a
// global defined here might not exist yet.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

void FieldList::add(FieldInfo f) {
    for (auto& existing : fields_) {
        // A later field of the same name replaces the earlier one in place, so a class can
        // redefine a field it took over with inherit.
        if (existing.name == f.name) { existing = std::move(f); return; }
    }
    fields_.push_back(std::move(f));
}

const FieldInfo* FieldList::find(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

bool FieldList::read(void* owner, const Json& object, LoadContext& ctx, std::string_view ownerName,
                     std::initializer_list<std::string_view> skip) const {
    bool ok = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool skipped = false;
        for (auto s : skip) skipped = skipped || it.key() == s;
        if (skipped) continue;
        LoadContext::Scope scope(ctx, it.key());
        const FieldInfo* f = find(it.key());
        if (!f) {
            ctx.fail("unknown field '" + it.key() + "' of " + std::string(ownerName));
            ok = false;
            continue;
        }
        // The read stands before && ok so that it still runs after an earlier failure and can
        // report its own errors.
        ok = f->read(owner, *it, ctx) && ok;
    }
    return ok;
}

void FieldList::remap(void* owner, const CloneMap& map) const {
    for (const auto& f : fields_)
        if (f.remap) f.remap(owner, map);
}

const MethodInfo* ClassInfo::method(std::string_view name) const {
    for (const auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

bool ComponentRegistry::add(ClassInfo& info, std::string_view name) {
    Registry& r = registry();
    if (info.name_.empty()) info.name_ = std::string(name);
    auto [it, inserted] = r.byName.emplace(info.name(), &info);
    // Adding the same ClassInfo again passes. On a clash the new class stays out of byType too, so
    // it cannot be found by type either.
    if (!inserted && it->second != &info) {
        Log::error("two component classes are named '" + info.name() + "'");
        return false;
    }
    r.byType[info.type()] = &info;
    return true;
}

const ClassInfo* ComponentRegistry::find(std::string_view name) {
    Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ClassInfo* ComponentRegistry::find(const std::type_info& type) {
    Registry& r = registry();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ComponentRegistry::all() {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : registry().byName) out.push_back(info);
    return out;
}

} // namespace engine
