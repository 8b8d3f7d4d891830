/*
 * Supplies components that tests put on objects and inspect afterwards. Linker holds data and
 * counts its enable and disable calls, while SceneProbe writes to one list, so the order of calls
 * across objects can be read back. The trait specialisations at the end name the enum values and
 * record fields that Linker's own field table relies on.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/Template.h"

namespace hbtest {

// The numbers skip 1, so a value differs from its place in the name table: Fast is 2 but sits at
// index 1.
enum class Pace { Slow = 0, Fast = 2 };

// A record inside a component's list, as waves are.
struct Wave {
    engine::ObjectRef point;
    int count = 0;
    Pace mode = Pace::Slow;
};

// A component with one field of every kind, for loading and copying tests.
class Linker : public engine::Component {
public:
    engine::ObjectRef target;
    engine::ComponentRef<Linker> peer;
    engine::ObjectRef self;
    std::vector<engine::ObjectRef> list;
    std::vector<Wave> waves;
    engine::AssetRef<engine::Template> spawn;
    Pace mode = Pace::Fast;
    engine::LayerMask mask;
    engine::Rgba tint;
    engine::Vec3 offset;
    int count = 0;
    float speed = 1.5f;
    bool flag = false;
    std::string text;
    std::vector<int> numbers;

    int enables = 0;
    int disables = 0;
    static void describe(engine::ClassBuilder<Linker>& c);
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// Notes its scene life in a shared list.
class SceneProbe : public engine::Component {
public:
    std::string label;
    engine::ObjectRef friendObject;
    static std::vector<std::string>& events();
    static void describe(engine::ClassBuilder<SceneProbe>& c);
    // The label is read at the time of the call: "a" gives "a.create".
    void onCreate() override { events().push_back(label + ".create"); }
    void onRemove() override { events().push_back(label + ".remove"); }
};

} // namespace hbtest

template <> struct engine::EnumTraits<hbtest::Pace> {
    static constexpr std::array<std::pair<std::string_view, hbtest::Pace>, 2> values{
        {{"Slow", hbtest::Pace::Slow}, {"Fast", hbtest::Pace::Fast}}};
};

template <> struct engine::RecordTraits<hbtest::Wave> {
    static void describe(engine::RecordBuilder<hbtest::Wave>& r) {
        r.field("point", &hbtest::Wave::point).field("count", &hbtest::Wave::count).field("mode", &hbtest::Wave::mode);
    }
};
