/*
 * Turns parsed JSON into detached object trees, for templates and for scenes. The load functions
 * find and parse a file, then hand the JSON to the read functions, which walk it recursively
 * through readObject and readComponents. One LoadContext goes along the whole walk, gathering
 * errors and the references that can only be resolved once the tree stands. A bad value is
 * recorded and the walk goes on, so one run reports many errors; a tree is handed out only when
 * none were recorded.
 */
#include "engine/ObjectLoader.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Cloner.h"
#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace engine {
namespace {

// The keys readObject accepts; any other key is an error. The message there spells out the same
// names, so a new key belongs in both places.
constexpr std::string_view kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation",
                                            "scale", "components", "children", "template"};

bool isObjectKey(std::string_view key) {
    for (auto k : kObjectKeys)
        if (k == key) return true;
    return false;
}

// Levels of objects from `root` down, `root` included; walked without recursion.
int treeLevels(const SceneObject& root) {
    // A lone root counts as 1 level. The explicit stack keeps the walk off the call stack.
    int levels = 0;
    std::vector<std::pair<const SceneObject*, int>> open{{&root, 1}};
    while (!open.empty()) {
        auto [object, level] = open.back();
        open.pop_back();
        levels = std::max(levels, level);
        for (const auto& child : object->children()) open.emplace_back(child.get(), level + 1);
    }
    return levels;
}

// Worded to stand alone or to follow "the template's" in readObject.
std::string tooDeep() { return "objects nest more than " + std::to_string(ObjectLoader::kMaxDepth) + " levels deep"; }


// Reads one value with its key entered in the context, so that errors from the reader point at it.
// On false the callers leave the object's own value as it was.
template <typename T> bool readValue(const Json& j, std::string_view key, T& out, LoadContext& ctx) {
    LoadContext::Scope scope(ctx, key);
    return FieldTraits<T>::read(j, out, ctx);
}

} // namespace

// Starts from a template copy or a fresh object, then lays the other keys over it, so a key in the
// file wins over the template. Returns null only when `j` is not an object; after any other error
// it still returns an object, so the caller must ask the context whether loading failed.
std::shared_ptr<SceneObject> ObjectLoader::readObject(const Json& j, int level, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.fail("expected an object, found " + describeJsonType(j));
        return nullptr;
    }
    std::shared_ptr<SceneObject> object;
    bool isCopy = false;
    if (auto t = j.find("template"); t != j.end()) {
        LoadContext::Scope scope(ctx, "template");
        if (!t->is_string()) {
            ctx.fail("expected a template path, found " + describeJsonType(*t));
        } else if (!ctx.resources()) {
            ctx.fail("templates cannot be loaded here");
        } else {
            // The copy's root sits at `level`, so its deepest object is at level - 1 + its own
            // levels. At level 60 a template of 5 levels ends at 64 and fits; one of 6 would end
            // at 65 and is refused before anything is cloned.
            auto tpl = ctx.resources()->load<Template>(t->get<std::string>());
            if (!tpl) ctx.fail("cannot load template '" + t->get<std::string>() + "': " + tpl.error().describe());
            else if (level - 1 + treeLevels(tpl.value()->root()) > kMaxDepth) ctx.fail("the template's " + tooDeep() + " here");
            else {
                object = Cloner::cloneTree(tpl.value()->root());
                isCopy = true;
            }
        }
    }
    // Also reached when the template failed: the remaining keys are then read into a plain object
    // so that their errors are found too.
    if (!object) object = SceneObject::create("Object");

    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!isObjectKey(it.key())) {
            LoadContext::Scope scope(ctx, it.key());
            ctx.fail("unknown key '" + it.key() + "' (an object has name, tag, layer, active, position, rotation, "
                     "scale, components, children, template)");
        }
    }
    if (auto v = j.find("name"); v != j.end()) {
        std::string name;
        if (readValue(*v, "name", name, ctx)) object->setName(name);
    }
    if (auto v = j.find("tag"); v != j.end()) {
        std::string tag;
        if (readValue(*v, "tag", tag, ctx) && !object->setTag(tag)) {
            // The scope inside readValue has closed by now, so the key is entered again for this
            // error.
            LoadContext::Scope scope(ctx, "tag");
            ctx.fail("unknown tag '" + tag + "'");
        }
    }
    if (auto v = j.find("layer"); v != j.end()) {
        LoadContext::Scope scope(ctx, "layer");
        if (v->is_string()) {
            auto layer = Layers::table().find(v->get<std::string>());
            if (layer) object->setLayer(*layer);
            else ctx.fail("unknown layer '" + v->get<std::string>() + "'");
        } else if (v->is_number_integer() && v->get<int>() >= 0 && v->get<int>() < 32) {
            object->setLayer(v->get<int>());
        } else {
            ctx.fail("expected a layer name or a number 0..31");
        }
    }
    if (auto v = j.find("position"); v != j.end()) {
        // Starts as the present position, so a part the reader leaves alone keeps the value a
        // template gave it.
        Vec3 p = object->transform().localPosition();
        if (readValue(*v, "position", p, ctx)) object->transform().setLocalPosition(p);
    }
    if (auto v = j.find("rotation"); v != j.end()) {
        float degrees = 0.0f;
        if (readValue(*v, "rotation", degrees, ctx)) object->transform().setLocalEulerZ(degrees);
    }
    if (auto v = j.find("scale"); v != j.end()) {
        Vec3 s = object->transform().localScale();
        // One number scales all three axes alike: 2 gives (2, 2, 2).
        if (v->is_number()) {
            float k = v->get<float>();
            object->transform().setLocalScale({k, k, k});
        } else {
            if (v->is_array() && v->size() == 2) s.z = 1.0f;
            Vec3 read = s;
            if (readValue(*v, "scale", read, ctx)) {
                // A list of two always ends with z at 1, even on a template copy whose z scale was
                // different.
                if (v->is_array() && v->size() == 2) read.z = 1.0f;
                object->transform().setLocalScale(read);
            }
        }
    }
    if (auto v = j.find("active"); v != j.end()) {
        bool active = true;
        if (readValue(*v, "active", active, ctx)) object->setActive(active);
    }
    if (auto v = j.find("components"); v != j.end()) {
        LoadContext::Scope scope(ctx, "components");
        readComponents(*v, *object, isCopy, ctx);
    }
    // Listed children are adopted in addition to those a template copy brought. An empty list is
    // accepted even at the deepest level, since it adds no level; refusing a filled one there also
    // bounds the recursion.
    if (auto v = j.find("children"); v != j.end()) {
        LoadContext::Scope scope(ctx, "children");
        if (!v->is_array()) {
            ctx.fail("expected a list of objects, found " + describeJsonType(*v));
        } else if (!v->empty() && level >= kMaxDepth) {
            ctx.fail(tooDeep());
        } else {
            for (std::size_t i = 0; i < v->size(); ++i) {
                LoadContext::Scope item(ctx, i);
                // A null child has already recorded its error, so it is just left out.
                if (auto child = readObject((*v)[i], level + 1, ctx)) object->adoptChild(std::move(child));
            }
        }
    }
    return object;
}

// Makes or changes one component per entry. A bad entry is recorded and skipped, so the later ones
// are still checked.
void ObjectLoader::readComponents(const Json& list, SceneObject& object, bool isTemplateCopy, LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.fail("expected a list of components, found " + describeJsonType(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope item(ctx, i);
        const Json& entry = list[i];
        if (!entry.is_object()) {
            ctx.fail("expected a component object, found " + describeJsonType(entry));
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            ctx.fail("a component needs \"type\": the name of its class");
            continue;
        }
        std::string className = type->get<std::string>();
        const ClassInfo* info = ComponentRegistry::find(className);
        if (!info) {
            LoadContext::Scope s(ctx, "type");
            ctx.fail("unknown component class '" + className + "'");
            continue;
        }
        // On a template copy, an entry of a class the copy already has changes that one.
        Component* target = nullptr;
        // The match is by exact class, and the first component found is taken: two entries of a
        // class the template already has both change that same component. On an object without a
        // template this search is skipped, so each entry makes a component of its own.
        if (isTemplateCopy)
            for (const auto& c : object.components())
                if (c->classInfo() == info) { target = c.get(); break; }
        std::shared_ptr<Component> made;
        if (!target) {
            // `made` owns a new component until it is added below, and stays null when an existing
            // one is changed; that is how the last step tells the two cases apart.
            made = info->create();
            if (!made) {
                ctx.fail("component class '" + className + "' cannot be made from data");
                continue;
            }
            target = made.get();
        }
        if (auto en = entry.find("enabled"); en != entry.end()) {
            bool on = true;
            LoadContext::Scope s(ctx, "enabled");
            if (FieldTraits<bool>::read(*en, on, ctx)) target->setEnabled(on);
        }
        // The fields are read before a new component joins the object. The two names passed last
        // are the keys already dealt with here.
        info->fields().read(static_cast<Component*>(target), entry, ctx, className, {"type", "enabled"});
        if (made) object.addComponent(std::move(made));
    }
}

// The root is level 1. References are resolved after the whole tree is read, because a path may
// name an object that comes later in the file, and before the check for failure, because resolving
// can record errors as well.
Result<std::shared_ptr<SceneObject>> ObjectLoader::readTree(const Json& json, const std::string& file,
                                                            Resources* resources) {
    try {
        LoadContext ctx(file, resources);
        auto root = readObject(json, 1, ctx);
        if (root) ctx.resolveFixups(*root);
        if (ctx.failed() || !root) return ctx.summary();
        return root;
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(file);
    }
}

// Only adds the guard against running out of memory; readSceneObjects does the reading.
Result<std::shared_ptr<SceneObject>> ObjectLoader::readScene(const Json& json, const std::string& file,
                                                             Resources* resources) {
    try {
        return readSceneObjects(json, file, resources);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(file);
    }
}

// The holder is named after the file and takes no level of its own: each listed object is read at
// level 1 and so has the full depth to itself. A scene without "objects" gives an empty holder,
// not an error.
Result<std::shared_ptr<SceneObject>> ObjectLoader::readSceneObjects(const Json& json, const std::string& file,
                                                                    Resources* resources) {
    LoadContext ctx(file, resources);
    auto holder = SceneObject::create(file);
    if (!json.is_object()) {
        ctx.fail("expected a scene object {\"objects\": [...]}, found " + describeJsonType(json));
        return ctx.summary();
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "objects") {
            LoadContext::Scope s(ctx, it.key());
            ctx.fail("unknown key '" + it.key() + "' (a scene has objects)");
        }
    }
    if (auto objects = json.find("objects"); objects != json.end()) {
        LoadContext::Scope s(ctx, "objects");
        if (!objects->is_array()) {
            ctx.fail("expected a list of objects, found " + describeJsonType(*objects));
        } else {
            for (std::size_t i = 0; i < objects->size(); ++i) {
                LoadContext::Scope item(ctx, i);
                if (auto o = readObject((*objects)[i], 1, ctx)) holder->adoptChild(std::move(o));
            }
        }
    }
    // Resolving against the holder, not against each root, lets an object refer to one under
    // another root of the scene.
    ctx.resolveFixups(*holder);
    if (ctx.failed()) return ctx.summary();
    return holder;
}

// Each step returns its own error unchanged. Errors name the asset path with ".json" instead of
// the file's place on disk. Passing the resources on lets objects in this template be built from
// other templates.
Result<std::shared_ptr<Template>> ObjectLoader::loadTemplate(const std::string& path, Resources& resources) {
    auto file = resources.fileFor(path, ".json");
    if (!file) return file.error();
    auto json = readJsonFile(file.value(), path + ".json");
    if (!json) return json.error();
    auto tree = readTree(json.value(), path + ".json", &resources);
    if (!tree) return tree.error();
    // readTree catches its own allocation failures; this covers the Template made from its result.
    try {
        return std::make_shared<Template>(tree.value(), path);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(path + ".json");
    }
}

// Follows the same steps as loadTemplate, but the holder from readScene is returned as it is, with
// nothing wrapped around it.
Result<std::shared_ptr<SceneObject>> ObjectLoader::loadScene(const std::string& path, Resources& resources) {
    auto file = resources.fileFor(path, ".json");
    if (!file) return file.error();
    auto json = readJsonFile(file.value(), path + ".json");
    if (!json) return json.error();
    return readScene(json.value(), path + ".json", &resources);
}

} // namespace engine
