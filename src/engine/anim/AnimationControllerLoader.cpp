/*
 * Turns a controller's JSON into an AnimationController, checking it on the way. load() finds and
 * parses the file, then read() loads the optional sheet, reads each state with its tracks and
 * events, and settles the default state. The helpers record problems in a shared LoadContext,
 * whose nested scopes follow the place in the document, and return false so that callers drop the
 * broken part but can go on checking the rest. A controller is built only if nothing was recorded.
 */
#include "engine/anim/AnimationControllerLoader.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/render/SpriteSheet.h"

namespace engine::anim {
namespace {

// One row per property a track may name; the widths count the values of a key without its time.
struct PropertyInfo {
    const char* name;
    Property property;
    int minWidth;
    int maxWidth;
};
constexpr PropertyInfo kProperties[] = {
    {"position", Property::Position, 2, 3},   {"anchoredPosition", Property::AnchoredPosition, 2, 2},
    {"scale", Property::Scale, 2, 3},         {"opacity", Property::Opacity, 1, 1},
    {"color", Property::Color, 3, 4},
};

// Goes through all members before returning, so several unknown keys are recorded in one pass.
bool allowedKeys(const Json& j, LoadContext& ctx, std::initializer_list<std::string_view> keys) {
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
            LoadContext::Scope s(ctx, it.key());
            ctx.fail("unknown key '" + it.key() + "'");
            ok = false;
        }
    return ok;
}

// Fills `track` from one JSON object. It stops at its first problem, so after false the track may
// be half filled and must be dropped.
bool readTrack(const Json& j, Track& track, LoadContext& ctx) {
    if (!j.is_object()) { ctx.fail("expected a track object"); return false; }
    if (!allowedKeys(j, ctx, {"property", "keys"})) return false;
    const PropertyInfo* info = nullptr;
    {
        LoadContext::Scope s(ctx, "property");
        // A missing or non-string property becomes "", which matches no row and ends in the same
        // error as an unknown name.
        std::string name = j.contains("property") && j["property"].is_string() ? j["property"].get<std::string>() : "";
        for (const auto& p : kProperties)
            if (name == p.name) info = &p;
        if (!info) {
            ctx.fail("expected a property: position, anchoredPosition, scale, opacity or color");
            return false;
        }
    }
    track.property = info->property;
    LoadContext::Scope s(ctx, "keys");
    // Refusing an empty list here is what lets readState call keys.back() on every track it
    // accepts.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        ctx.fail("expected a list of keys [time, value...]");
        return false;
    }
    const Json& keys = j["keys"];
    // Marks that no key has been read yet; the member's default of 1 would clash with a first key
    // of two values.
    track.width = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        LoadContext::Scope k(ctx, i);
        const Json& key = keys[i];
        // The time takes one element: [0.5, 10, 20] has width 2. An empty array gives -1, which
        // the range test below refuses although all_of is true for it.
        int width = key.is_array() ? static_cast<int>(key.size()) - 1 : -1;
        bool numbers = key.is_array() && std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); });
        // No row allows more than four values, so the copy into Key::values below stays within its
        // array.
        if (!numbers || width < info->minWidth || width > info->maxWidth) {
            ctx.fail(std::string("expected [time, ") + std::to_string(info->minWidth) +
                     (info->minWidth == info->maxWidth ? "" : " to " + std::to_string(info->maxWidth)) + " numbers] for " + info->name);
            return false;
        }
        if (track.width >= 0 && width != track.width) { ctx.fail("every key of a track has the same number of values"); return false; }
        track.width = width;
        Key out;
        out.time = key[0].get<float>();
        // Equal times are accepted and make a jump: after two keys at 1 s, sampling at 1 s gives
        // the first one's values and just after it starts from the second's.
        if (!track.keys.empty() && out.time < track.keys.back().time) { ctx.fail("keys go in order of time"); return false; }
        // Values not given keep Key's defaults, so a color key of three numbers has 1 as its
        // fourth value.
        for (int v = 0; v < width; ++v) out.values[v] = key[static_cast<std::size_t>(v) + 1].get<float>();
        track.keys.push_back(out);
    }
    return true;
}

// Reads one event; without an "argument" member, e.argument stays in its empty std::monostate
// form.
bool readEvent(const Json& j, AnimationEvent& e, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string() || !j.contains("time") || !j["time"].is_number()) {
        ctx.fail("expected an event {\"time\": seconds, \"method\": name, \"argument\": optional}");
        return false;
    }
    if (!allowedKeys(j, ctx, {"time", "method", "argument"})) return false;
    e.time = j["time"].get<float>();
    e.method = j["method"].get<std::string>();
    if (j.contains("argument")) {
        const Json& a = j["argument"];
        LoadContext::Scope s(ctx, "argument");
        // Whole numbers are tested before is_number(), which is true for them too: 2 is stored as
        // an int, 2.0 as a float.
        if (a.is_boolean()) e.argument = a.get<bool>();
        else if (a.is_number_integer() || a.is_number_unsigned()) e.argument = a.get<int>();
        else if (a.is_number()) e.argument = a.get<float>();
        else if (a.is_string()) e.argument = a.get<std::string>();
        else { ctx.fail("an event argument is a bool, a number or a string"); return false; }
    }
    return true;
}

// Reads one state into a fresh `st`. Wrongly shaped sections end it at once, while a bad track,
// event or setting only clears `ok`, so that later ones are still checked. The order matters:
// frames, tracks and events build up the length and loop values that the explicit settings then
// replace.
bool readState(const Json& j, AnimationState& st, const render::SpriteSheet* sheet, LoadContext& ctx) {
    if (!j.is_object()) { ctx.fail("expected a state object"); return false; }
    if (!allowedKeys(j, ctx, {"name", "frames", "length", "loop", "speed", "tracks", "events"})) return false;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        ctx.fail("a state needs a \"name\"");
        return false;
    }
    st.name = j["name"].get<std::string>();
    bool ok = true;
    if (j.contains("frames")) {
        LoadContext::Scope s(ctx, "frames");
        const Json& f = j["frames"];
        // `sheet` is also null when the controller names a sheet that did not load.
        if (!sheet) { ctx.fail("frames need a \"sprite\" sheet on the controller"); return false; }
        if (!f.is_string()) { ctx.fail("expected the name of a state of the sheet"); return false; }
        const render::SpriteState* ss = sheet->state(f.get<std::string>());
        if (!ss) { ctx.fail("the sheet has no state '" + f.get<std::string>() + "'"); return false; }
        // Both lists grow together, so an index from frameAt() fits either of them.
        for (int i = 0; i < ss->frameCount; ++i) {
            st.frameIndices.push_back(ss->firstFrame + i);
            st.frames.push_back(sheet->frame(ss->firstFrame + i));
        }
        // The sheet's setting serves as the default; a "loop" member further down overrides it.
        st.loop = ss->loop;
        for (const auto& fr : st.frames) st.length += fr.duration;
    }
    if (j.contains("tracks")) {
        LoadContext::Scope s(ctx, "tracks");
        if (!j["tracks"].is_array()) { ctx.fail("expected a list of tracks"); return false; }
        for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
            LoadContext::Scope k(ctx, i);
            Track t;
            if (readTrack(j["tracks"][i], t, ctx)) {
                // The length grows to cover the last key: frames lasting 0.8 s and a last key at
                // 1.2 s give 1.2. It is read before the move below empties `t`.
                st.length = std::max(st.length, t.keys.back().time);
                st.tracks.push_back(std::move(t));
            } else ok = false;
        }
    }
    if (j.contains("events")) {
        LoadContext::Scope s(ctx, "events");
        if (!j["events"].is_array()) { ctx.fail("expected a list of events"); return false; }
        for (std::size_t i = 0; i < j["events"].size(); ++i) {
            LoadContext::Scope k(ctx, i);
            AnimationEvent e;
            if (readEvent(j["events"][i], e, ctx)) {
                st.length = std::max(st.length, e.time);
                st.events.push_back(std::move(e));
            } else ok = false;
        }
        // Events may be listed in any order in the file; the stable sort keeps those with equal
        // times in file order.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (j.contains("length")) {
        LoadContext::Scope s(ctx, "length");
        // A given length replaces the derived one even when shorter, so 0.5 wins over 1.2. Zero is
        // allowed here, but not for the speed.
        if (!j["length"].is_number() || j["length"].get<float>() < 0.0f) { ctx.fail("expected seconds >= 0"); ok = false; }
        else st.length = j["length"].get<float>();
    }
    if (j.contains("loop")) {
        LoadContext::Scope s(ctx, "loop");
        if (!j["loop"].is_boolean()) { ctx.fail("expected true or false"); ok = false; }
        else st.loop = j["loop"].get<bool>();
    }
    if (j.contains("speed")) {
        LoadContext::Scope s(ctx, "speed");
        if (!j["speed"].is_number() || j["speed"].get<float>() <= 0.0f) { ctx.fail("expected a speed above 0"); ok = false; }
        else st.speed = j["speed"].get<float>();
    }
    return ok;
}

} // namespace

// Builds a controller from parsed JSON; `file` names the document in errors. Most problems are
// collected rather than returned at once, and the check near the end turns them into a failed
// result.
Result<std::shared_ptr<AnimationController>> AnimationControllerLoader::read(const Json& json, const std::string& file,
                                                                             Resources& resources) {
    LoadContext ctx(file, &resources);
    if (!json.is_object()) return LoadError{file, "/", "expected an object with \"states\""};
    // The result can be ignored because unknown keys are already recorded in `ctx`, which makes
    // the load fail at the end.
    allowedKeys(json, ctx, {"sprite", "default", "states"});
    std::shared_ptr<render::SpriteSheet> sheet;
    if (json.contains("sprite")) {
        LoadContext::Scope s(ctx, "sprite");
        if (!json["sprite"].is_string()) ctx.fail("expected the asset path of a sprite sheet");
        else {
            auto loaded = resources.load<render::SpriteSheet>(json["sprite"].get<std::string>());
            // Reading goes on with a null sheet, so the states are still checked.
            if (!loaded) ctx.fail("cannot load '" + json["sprite"].get<std::string>() + "': " + loaded.error().describe());
            else sheet = loaded.value();
        }
    }
    std::vector<AnimationState> states;
    {
        LoadContext::Scope s(ctx, "states");
        if (!json.contains("states") || !json["states"].is_array()) ctx.fail("expected a list of states");
        else
            for (std::size_t i = 0; i < json["states"].size(); ++i) {
                LoadContext::Scope k(ctx, i);
                AnimationState st;
                // readState has recorded the reason whenever it returns false, so skipping the
                // state cannot hide an error.
                if (!readState(json["states"][i], st, sheet.get(), ctx)) continue;
                // Names must be unique because AnimationController::state() returns the first
                // match and would never reach a second one.
                bool dup = std::any_of(states.begin(), states.end(), [&](const AnimationState& o) { return o.name == st.name; });
                if (dup) ctx.fail("a second state named '" + st.name + "'");
                else states.push_back(std::move(st));
            }
    }
    // Without a "default" member the first accepted state is the default, or "" if there is none.
    std::string def = states.empty() ? "" : states.front().name;
    if (json.contains("default")) {
        LoadContext::Scope s(ctx, "default");
        if (!json["default"].is_string()) ctx.fail("expected a state name");
        else {
            def = json["default"].get<std::string>();
            // An explicit "" is valid and means that no state plays at the start.
            bool known = def.empty() || std::any_of(states.begin(), states.end(), [&](const AnimationState& o) { return o.name == def; });
            if (!known) ctx.fail("no state named '" + def + "'");
        }
    }
    // Several problems may have been collected, but the caller gets just the first. This must come
    // before the controller is built, since `states` lacks the refused ones.
    if (ctx.failed()) return ctx.errors().front();
    return std::make_shared<AnimationController>(std::move(sheet), std::move(states), std::move(def));
}

// Uses `path` both to find the .json file and to name it in errors; a failure to find or parse it
// is passed on to the caller.
Result<std::shared_ptr<AnimationController>> AnimationControllerLoader::load(const std::string& path, Resources& resources) {
    auto file = resources.fileFor(path, ".json");
    if (!file) return file.error();
    auto json = readJsonFile(file.value(), path);
    if (!json) return json.error();
    return read(json.value(), path, resources);
}

} // namespace engine::anim
