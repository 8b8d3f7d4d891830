/*
 * Records the hooks that components receive and compares the record with an exact expected order.
 * In the parameterised part a case acts on a small tree, an object A with a child B, and the hooks
 * land in the shared journal as label and hook name. The journal has to be cleared before the tree
 * is built, and many cases clear it again after a first frame so that only the later events count.
 * The other tests check lookup, reparenting, rotation and persistent objects directly, without the
 * journal.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ClassInfo.h"

namespace {

std::vector<std::string> journal;

// Writes every hook it receives to the journal as "<object>.<hook>".
class HookRecorder : public engine::Component {
public:
    // A label passed here is in place before onCreate runs, so a component added to a live object
    // is journalled under its own name from the first hook.
    explicit HookRecorder(std::string l = "?") : label(std::move(l)) {}
    std::string label;
    static void describe(engine::ClassBuilder<HookRecorder>& c) { c.field("label", &HookRecorder::label); }
    void note(const char* hook) { journal.push_back(label + "." + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { note("fixed"); }
    void onFrame() override {
        note("frame");
        if (onFrameAction) onFrameAction(*this);
    }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onRemove() override { note("remove"); }
    std::function<void(HookRecorder&)> onFrameAction;
};
HB_COMPONENT(HookRecorder);

using Journal = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // Acts on the engine and on an object "A" (recorder "a") with a child "B" (recorder "b").
    std::function<void(engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture&)> act;
    Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public hbtest::EngineFixture, public ::testing::WithParamInterface<LifecycleCase> {
public:
    void tickOnce() { tick(); }
};

// Builds the tree detached, so the labels set here are in place before attachTree sends the first
// hooks. With rootActive false, no hook arrives until the root is switched on.
engine::SceneObject& makePair(engine::Engine& e, bool rootActive = true) {
    auto root = engine::SceneObject::create("A");
    root->setActive(rootActive);
    root->addComponent<HookRecorder>()->label = "a";
    auto child = engine::SceneObject::create("B");
    child->addComponent<HookRecorder>()->label = "b";
    root->adoptChild(child);
    // Attach as a whole tree, as loading and copying do.
    engine::SceneObject& ref = *root;
    e.activeScene().addRoot(root);
    e.runner().attachTree(ref);
    return ref;
}

// The cast holds only for fixtures that are a LifecycleTest; HooksRunInOrder passes itself, so it
// does here.
void frame(hbtest::EngineFixture& f) { static_cast<LifecycleTest&>(f).tickOnce(); }

TEST_P(LifecycleTest, HooksRunInOrder) {
    journal.clear();
    // The case's name decides whether the root starts inactive, so renaming that case means
    // changing this string too. The tree is made as an argument, after the clear, so its creation
    // hooks are part of the record.
    GetParam().act(engine(), makePair(engine(), GetParam().name != std::string("inactive root wakes on activation")), *this);
    EXPECT_EQ(journal, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"first frame of a live tree",
     [](engine::Engine&, engine::SceneObject&, hbtest::EngineFixture& f) { frame(f); },
     // 1/30 s frames hold two 1/60 s fixed steps.
     {"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start", "a.fixed", "b.fixed", "a.fixed",
      "b.fixed", "a.frame", "b.frame", "a.late", "b.late"}},
    {"inactive root wakes on activation",
     [](engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture& f) {
         // The marker has to come first in the journal, which shows that an inactive tree received
         // no hook when it was attached.
         journal.push_back("--");
         a.setActive(true);
         frame(f);
     },
     {"--", "a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start", "a.fixed", "b.fixed", "a.fixed",
      "b.fixed", "a.frame", "b.frame", "a.late", "b.late"}},
    {"switching off and on again: no second creation or first frame",
     [](engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture& f) {
         frame(f);
         journal.clear();
         a.setActive(false);
         frame(f);
         a.setActive(true);
         frame(f);
     },
     {"a.disable", "b.disable", "a.enable", "b.enable", "a.fixed", "b.fixed", "a.fixed", "b.fixed", "a.frame",
      "b.frame", "a.late", "b.late"}},
    {"a component switched off gets no steps and no first frame until switched on",
     [](engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture& f) {
         journal.clear();
         // Switched off before the first frame, b has been created but not started; b.start comes
         // in the second frame, after b.enable and ahead of the fixed steps.
         a.child(0)->getComponent<HookRecorder>()->setEnabled(false);
         frame(f);
         a.child(0)->getComponent<HookRecorder>()->setEnabled(true);
         frame(f);
     },
     {"b.disable", "a.start", "a.fixed", "a.fixed", "a.frame", "a.late", "b.enable", "b.start", "a.fixed", "b.fixed",
      "a.fixed", "b.fixed", "a.frame", "b.frame", "a.late", "b.late"}},
    {"removal in a frame hook: the frame finishes, then disabled and removal hooks",
     [](engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture& f) {
         frame(f);
         journal.clear();
         a.getComponent<HookRecorder>()->onFrameAction = [](HookRecorder& r) {
             // The removal takes effect after the frame's hooks: b.frame and both late hooks still
             // follow, then each object gets disable and remove, parent first.
             r.object().remove();
             r.onFrameAction = nullptr;
         };
         engine::Engine::instance().time().setTimeScale(0.0f);
         frame(f);
         frame(f);
     },
     {"a.frame", "b.frame", "a.late", "b.late", "a.disable", "a.remove", "b.disable", "b.remove"}},
    {"time scale 0: no fixed steps, frame hooks go on",
     [](engine::Engine& e, engine::SceneObject&, hbtest::EngineFixture& f) {
         frame(f);
         journal.clear();
         e.time().setTimeScale(0.0f);
         frame(f);
     },
     {"a.frame", "b.frame", "a.late", "b.late"}},
    {"a component added during a frame wakes at once and starts next frame",
     [](engine::Engine&, engine::SceneObject& a, hbtest::EngineFixture& f) {
         frame(f);
         journal.clear();
         engine::Engine::instance().time().setTimeScale(0.0f);
         a.getComponent<HookRecorder>()->onFrameAction = [](HookRecorder& r) {
             // c is created and enabled inside a's frame hook but gets no frame or late hook until
             // the next frame, where it starts first and then runs after b, although it sits on A.
             r.object().addComponent<HookRecorder>("c");
             r.onFrameAction = nullptr;
         };
         frame(f);
         frame(f);
     },
     {"a.frame", "c.create", "c.enable", "b.frame", "a.late", "b.late", "c.start", "a.frame", "b.frame", "c.frame",
      "a.late", "b.late", "c.late"}},
    {"a child switched off stays off when its parent comes back",
     [](engine::Engine& e, engine::SceneObject& a, hbtest::EngineFixture& f) {
         frame(f);
         journal.clear();
         e.time().setTimeScale(0.0f);
         // b is disabled once, here. Switching A off and on then journals a alone, as B's own
         // switch is still off.
         a.child(0)->setActive(false);
         a.setActive(false);
         a.setActive(true);
         frame(f);
     },
     {"b.disable", "a.disable", "a.enable", "a.frame", "a.late"}},
};

INSTANTIATE_TEST_SUITE_P(Engine, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LifecycleCase>& info) {
                             std::string n;
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are replaced; isalnum needs the unsigned cast because a
                             // negative char is undefined input.
                             for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

using ObjectTest = hbtest::EngineFixture;

TEST_F(ObjectTest, FindsByNamePathTagAndType) {
    auto tpl = templateFrom(R"({
        "name": "Canvas", "tag": "HUD",
        "children": [
            {"name": "Panel", "children": [{"name": "Left", "tag": "Player"}, {"name": "Right", "active": false}]},
            {"name": "Other", "components": [{"type": "HookRecorder", "label": "o"}]}
        ]})");
    ASSERT_TRUE(tpl);
    auto& canvas = engine().instantiate(*tpl);
    EXPECT_EQ(canvas.name(), "Canvas(Clone)");
    EXPECT_EQ(canvas.find("Panel/Left"), canvas.child(0)->child(0));
    EXPECT_EQ(canvas.find("Panel/Right"), canvas.child(0)->child(1)) << "relative paths find inactive children";
    EXPECT_EQ(canvas.find("Panel/Nope"), nullptr);
    EXPECT_EQ(engine().find("Left"), canvas.child(0)->child(0));
    EXPECT_EQ(engine().find("Right"), nullptr) << "finding by name skips inactive objects";
    EXPECT_EQ(engine().find("Canvas(Clone)/Panel/Left"), canvas.child(0)->child(0));
    EXPECT_EQ(engine().findWithTag("Player"), canvas.child(0)->child(0));
    EXPECT_EQ(engine().findAllWithTag("HUD").size(), 1u);
    EXPECT_NE(engine().findComponent<HookRecorder>(), nullptr);
    // Other holds the single HookRecorder, so hiding it leaves the default search empty, while the
    // search that takes inactive objects still finds it.
    canvas.child(1)->setActive(false);
    EXPECT_EQ(engine().findComponent<HookRecorder>(), nullptr);
    EXPECT_NE(engine().findComponent<HookRecorder>(true), nullptr);
}

TEST_F(ObjectTest, SetParentKeepsWorldPositionOrNot) {
    auto& parent = engine().createObject("P");
    parent.transform().setPosition({100, 50, 0});
    parent.transform().setLocalScale({-1, 2, 1});
    auto& child = engine().createObject("C");
    child.transform().setPosition({110, 60, 0});

    // The local position is the offset divided by the parent's scale: (110 - 100) / -1 = -10 and
    // (60 - 50) / 2 = 5.
    child.setParent(&parent, true);
    EXPECT_NEAR(child.transform().position().x, 110, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 60, 1e-4);
    EXPECT_NEAR(child.transform().localPosition().x, -10, 1e-4) << "a mirrored parent flips local x";
    EXPECT_NEAR(child.transform().localPosition().y, 5, 1e-4);

    child.setParent(nullptr, false);
    EXPECT_NEAR(child.transform().position().x, -10, 1e-4) << "without keeping, the local values stay";
    child.setParent(&parent, false);
    EXPECT_NEAR(child.transform().position().x, 110, 1e-4);
    EXPECT_EQ(parent.childCount(), 1u);
    parent.setParent(&child);
    EXPECT_TRUE(log.containsFragment("own descendant")) << "a cycle is refused";
}

TEST_F(ObjectTest, RotationIsNormalisedAndReadsAsEulerZ) {
    auto& o = engine().createObject("R");
    o.transform().setLocalEulerZ(90);
    EXPECT_NEAR(o.transform().localEulerZ(), 90, 1e-3);
    engine::Quaternion q = o.transform().localRotation();
    q.z = 0.5f; // direct edits are normalised on write
    o.transform().setLocalRotation(q);
    // At 90 degrees z and w are both about 0.707; with z at 0.5 the squared length drops to 0.75,
    // so it is 1 again only if the setter normalises.
    q = o.transform().localRotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5);
    o.transform().rotateZ(-30);
    engine::Vec3 p = o.transform().transformPoint({10, 0, 0});
    // The angle is read back rather than assumed, because the edit above changed it from 90 to
    // about 70.5 before the turn by -30.
    float a = o.transform().eulerZ() * 3.14159265f / 180.0f;
    EXPECT_NEAR(p.x, 10 * std::cos(a), 1e-3);
    EXPECT_NEAR(p.y, 10 * std::sin(a), 1e-3);
}

TEST_F(ObjectTest, PersistentObjectsSurviveAndOnlyRootsCanBeKept) {
    auto& keep = engine().createObject("Keeper");
    engine().markPersistent(keep);
    auto& child = engine().createObject("Child", &keep);
    // Child hangs under keep, so this call is refused with a log line, while keep itself has moved
    // to the persistent scene.
    engine().markPersistent(child);
    EXPECT_TRUE(log.containsFragment("only root objects"));
    EXPECT_EQ(keep.scene(), &engine().persistentScene());
    EXPECT_EQ(engine().find("Keeper"), &keep);
}

} // namespace
