/*
 * Follows object trees from JSON to templates and from templates to live copies. A template is
 * loaded through the resources, which cache it by path, and instantiate then clones its tree,
 * pointing references inside the tree at the clone's own objects. The first tests check loaded
 * fields, references and overrides; the later ones hand broken data to ObjectLoader::readTree, or
 * bad paths to the resources, and check the file, place and reason reported. The Linker component
 * carries the various field kinds for both halves.
 */
#include "EngineFixture.h"
#include "engine/Cloner.h"
#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/TestComponents.h"

namespace {

using hbtest::Linker;

class TemplateTest : public hbtest::EngineFixture {
protected:
    // Returns null after noting the failure, because ASSERT macros cannot be used in a function
    // that returns a value. Callers therefore assert the pointer before they use it.
    std::shared_ptr<engine::Template> linked() {
        auto t = engine().resources().load<engine::Template>("Prefabs/Test/Linked");
        EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.error().describe());
        return t.ok() ? t.value() : nullptr;
    }
};

TEST_F(TemplateTest, LoadsEveryFieldKind) {
    auto t = linked();
    ASSERT_TRUE(t);
    engine::SceneObject& root = t->root();
    Linker* l = root.getComponent<Linker>();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->target.get(), root.find("Body/Head"));
    EXPECT_EQ(l->peer.get(), root.find("Body")->getComponent<Linker>());
    EXPECT_EQ(l->self.get(), &root);
    ASSERT_EQ(l->list.size(), 2u);
    // References are compared by address with what find returns, so a reference to a different
    // object of the same name would fail.
    EXPECT_EQ(l->list[1].get(), root.find("Body/Head"));
    ASSERT_EQ(l->waves.size(), 2u);
    EXPECT_EQ(l->waves[0].point.get(), root.find("Body/Head"));
    EXPECT_EQ(l->waves[0].mode, hbtest::Pace::Fast);
    EXPECT_EQ(l->waves[1].point.get(), nullptr);
    ASSERT_TRUE(l->spawn);
    EXPECT_EQ(l->spawn->name(), "Leaf");
    EXPECT_EQ(l->mode, hbtest::Pace::Slow);
    // A mask holds one bit for each layer number: layers 0 and 5 give 1 + 32 = 33.
    EXPECT_EQ(l->mask.bits, (1u << 0) | (1u << 5));
    EXPECT_NEAR(l->tint.r, 1.0f, 1e-6);
    EXPECT_NEAR(l->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(l->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(l->offset, engine::Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(l->speed, 1.5f) << "fields left out keep their defaults";
    EXPECT_TRUE(root.compareTag("Enemy"));
    EXPECT_FALSE(root.find("Body/Head")->activeSelf());
    EXPECT_EQ(root.transform().localPosition(), engine::Vec3(10, 20, 0));
}

TEST_F(TemplateTest, CopiesRepointInsideReferencesAndKeepOutsideOnes) {
    auto t = linked();
    ASSERT_TRUE(t);
    auto& outside = engine().createObject("Outside");
    // The loaded list has two entries, so this one lands at index 2, where the copy is checked
    // below. It points outside the template's tree and has no counterpart in the clone.
    t->root().getComponent<Linker>()->list.push_back(engine::ObjectRef(&outside));

    auto& copy = engine().instantiate(*t, {1, 2, 0}, engine::Quaternion::fromEulerZ(90));
    EXPECT_EQ(copy.name(), "Linked(Clone)");
    // The position given to instantiate takes the place of the root's own (10, 20, 0) and is not
    // added to it.
    EXPECT_EQ(copy.transform().position(), engine::Vec3(1, 2, 0));
    EXPECT_NEAR(copy.transform().eulerZ(), 90, 1e-3);
    Linker* l = copy.getComponent<Linker>();
    EXPECT_EQ(l->target.get(), copy.find("Body/Head"));
    EXPECT_EQ(l->peer.get(), copy.find("Body")->getComponent<Linker>());
    EXPECT_EQ(l->self.get(), &copy);
    EXPECT_EQ(l->list[0].get(), copy.find("Body"));
    EXPECT_EQ(l->list[2].get(), &outside) << "a reference out of the tree is kept";
    EXPECT_EQ(l->waves[0].point.get(), copy.find("Body/Head")) << "references inside records are re-pointed";
    EXPECT_EQ(copy.find("Body")->getComponent<Linker>()->target.get(), copy.find("Body/Head"));
    EXPECT_EQ(l->spawn.get(), t->root().getComponent<Linker>()->spawn.get()) << "assets are shared, not copied";
    // The enable hook has run once on the copy. The count on the template stays 0, so the clone
    // did not inherit the 1 from it.
    EXPECT_EQ(l->enables, 1);
    EXPECT_EQ(t->root().getComponent<Linker>()->enables, 0) << "templates run no hooks";
}

// A copy takes its values at the moment of cloning. The template is changed in memory, and since a
// second load returns the same cached object, anyone who instantiates it later gets count 42 and
// the renamed child.
TEST_F(TemplateTest, ChangesToATemplateReachLaterCopiesOnly) {
    auto t = linked();
    ASSERT_TRUE(t);
    auto& before = engine().instantiate(*t);
    t->root().getComponent<Linker>()->count = 42;
    t->root().find("Body")->setName("Torso");
    auto& after = engine().instantiate(*t);
    EXPECT_EQ(before.getComponent<Linker>()->count, 0);
    EXPECT_EQ(after.getComponent<Linker>()->count, 42);
    EXPECT_NE(after.find("Torso"), nullptr);
    EXPECT_EQ(engine().resources().load<engine::Template>("Prefabs/Test/Linked").value().get(), t.get())
        << "templates are cached by path";
}

// The Egg object is a copy of another template placed inside this one. Its entry for Linker
// changes the component the copy already has, so there is still one component, and its target is
// looked up in the file that places the copy.
TEST_F(TemplateTest, PlacedCopiesTakeOverrides) {
    auto t = engine().resources().load<engine::Template>("Prefabs/Test/Nested");
    ASSERT_TRUE(t.ok()) << t.error().describe();
    engine::SceneObject* egg = t.value()->root().find("Egg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->components().size(), 1u) << "an entry of a class the copy has changes that component";
    Linker* l = egg->getComponent<Linker>();
    EXPECT_EQ(l->count, 9);
    EXPECT_EQ(l->target.get(), egg) << "override references resolve in the placing file";
    EXPECT_EQ(egg->transform().localPosition().x, 5);
}

// One broken text with the place and a part of the reason expected for it. The place is a JSON
// Pointer for errors in the data, but a line and column for text that does not parse.
struct BadData {
    const char* json;
    const char* where;
    const char* reasonFragment;
};

// Prints the place alone, so rows that share a place look alike in the test output.
void PrintTo(const BadData& b, std::ostream* os) { *os << b.where; }

class LoaderErrorTest : public hbtest::EngineFixture, public ::testing::WithParamInterface<BadData> {};

// Text can fail in two stages, in the JSON parser or in readTree. Both hand back the same kind of
// error, so one set of checks covers them. A row whose text parses must fail in readTree.
TEST_P(LoaderErrorTest, NamesFilePlaceAndReason) {
    const BadData& bad = GetParam();
    auto parsed = engine::parseJson(bad.json, "bad.json");
    engine::LoadError error;
    if (!parsed) {
        error = parsed.error();
    } else {
        auto tree = engine::ObjectLoader::readTree(parsed.value(), "bad.json", &engine().resources());
        ASSERT_FALSE(tree.ok());
        error = tree.error();
    }
    EXPECT_EQ(error.file, "bad.json");
    EXPECT_EQ(error.where, bad.where);
    EXPECT_NE(error.reason.find(bad.reasonFragment), std::string::npos) << error.describe();
}

const BadData kBadData[] = {
    {"{\"name\": \"A\",\n  \"tag\": }", "line 2, column 10", "bad JSON"},
    {"{\"scale\": 33333e3333}", "", "number overflow"},
    {R"({"components": [{"type": "Nope"}]})", "/components/0/type", "unknown component class 'Nope'"},
    {R"({"components": [{"type": "Linker", "cuont": 1}]})", "/components/0/cuont", "unknown field 'cuont' of Linker"},
    {R"({"components": [{"type": "Linker", "count": 1.5}]})", "/components/0/count", "whole number"},
    {R"({"components": [{"type": "Linker", "count": "3"}]})", "/components/0/count", "found a string"},
    {R"({"components": [{"type": "Linker", "mode": "Medium"}]})", "/components/0/mode", "expected one of Slow, Fast"},
    {R"({"components": [{"type": "Linker", "tint": "#12345"}]})", "/components/0/tint", "colour"},
    {R"({"components": [{"type": "Linker", "mask": ["Default", "Lava"]}]})", "/components/0/mask", "unknown layer 'Lava'"},
    {R"({"components": [{"type": "Linker", "offset": [1]}]})", "/components/0/offset", "array of 1"},
    {R"({"children": [{"components": [{"type": "Linker", "target": "Nowhere"}]}]})", "/children/0/components/0/target",
     "no object at 'Nowhere'"},
    {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Linker", "peer": "B"}]})",
     "/components/0/peer", "no component of the referenced type"},
    {R"({"tag": "Boss"})", "/tag", "unknown tag 'Boss'"},
    {R"({"colour": 1})", "/colour", "unknown key 'colour'"},
    {R"({"components": [{"type": "Linker", "spawn": "../../etc/passwd"}]})", "/components/0/spawn", "'..'"},
    {R"({"components": [{"type": "Linker", "spawn": "/etc/passwd"}]})", "/components/0/spawn", "absolute"},
    {R"({"components": [{"type": "Linker", "spawn": "Prefabs\\Test\\Leaf"}]})", "/components/0/spawn", "backslash"},
    {R"({"components": [{"type": "Linker", "spawn": "Prefabs/Test/Missing"}]})", "/components/0/spawn", "cannot open"},
    {R"({"template": "Prefabs/Test/Loop"})", "/template", "refers to itself"},
    {R"({"components": [{"type": "Linker", "numbers": [1, "two"]}]})", "/components/0/numbers/1", "found a string"},
    // A bad list element beside object references that wait for the tree.
    {R"({"components": [{"type": "Linker", "list": [".", 5, "."]}]})", "/components/0/list/1", "an object path"},
};

INSTANTIATE_TEST_SUITE_P(Engine, LoaderErrorTest, ::testing::ValuesIn(kBadData));

// The tag, the count and the mode are each wrong. The reason carries the first error and counts
// the other two, so loading must go on past a bad value.
TEST_F(TemplateTest, ReportsEveryErrorNotJustTheFirst) {
    auto parsed = engine::parseJson(R"({"tag": "Boss", "components": [{"type": "Linker", "count": "x", "mode": 7}]})", "m.json");
    auto tree = engine::ObjectLoader::readTree(parsed.value(), "m.json", &engine().resources());
    ASSERT_FALSE(tree.ok());
    EXPECT_NE(tree.error().reason.find("(and 2 more)"), std::string::npos) << tree.error().describe();
}

// Kept errors stop at kKeptErrors, but the count goes on, so 5000 failures read as the first one
// and 4999 more. This is checked on the context directly and then through readTree, with a list of
// 5000 numbers where component objects belong.
TEST_F(TemplateTest, AFileOfErrorsKeepsTheFirstOnesAndCountsTheRest) {
    std::string list;
    // The first element goes without a comma, which keeps the list valid JSON; otherwise the
    // parser would fail before the loader saw it.
    for (int i = 0; i < 5000; ++i) list += i ? ",1" : "1";
    auto parsed = engine::parseJson(R"({"components": [)" + list + "]}", "m.json");
    engine::LoadContext ctx("m.json", &engine().resources());
    for (int i = 0; i < 5000; ++i) ctx.fail("bad");
    EXPECT_EQ(ctx.errors().size(), engine::LoadContext::kKeptErrors);
    EXPECT_EQ(ctx.summary().reason, "bad (and 4999 more)");
    auto tree = engine::ObjectLoader::readTree(parsed.value(), "m.json", &engine().resources());
    ASSERT_FALSE(tree.ok());
    EXPECT_EQ(tree.error().where, "/components/0");
    EXPECT_NE(tree.error().reason.find("(and 4999 more)"), std::string::npos) << tree.error().describe();
}

// The paths cover climbing out at the start and in the middle, a leading slash, an empty segment,
// a trailing slash and a drive prefix. Leaf is loaded last to show that the same call succeeds for
// an ordinary path.
TEST_F(TemplateTest, LoadingRefusesPathsOutsideTheAssets) {
    for (const char* path : {"../secret", "Prefabs/../../x", "/abs", "a//b", "a/", "C:stuff", ""}) {
        auto t = engine().resources().load<engine::Template>(path);
        EXPECT_FALSE(t.ok()) << path;
    }
    EXPECT_TRUE(engine().resources().load<engine::Template>("Prefabs/Test/Leaf").ok());
}

} // namespace
