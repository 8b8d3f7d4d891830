/*
 * Checks how a JSON tags file becomes the table of tags that objects are marked with. Most tests
 * feed text through parse or write it to a temporary file and install it, then look at the table
 * or at the place and reason of the error. The table is shared by the whole process, so the
 * fixture reinstalls the game's file after each test.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Json.h"
#include "engine/Tags.h"
#include "engine/TagSetup.h"
#include "mission/Tags.h"

namespace {

using engine::Tags;
using engine::TagSetup;

// Puts the game's tags back after a test that installs others.
class TagSetupTest : public hbtest::EngineFixture {
protected:
    // Being a destructor, this also runs when an ASSERT leaves the test early. Without it, later
    // tests in the same process would find their tags missing.
    ~TagSetupTest() override { (void)TagSetup::installFile(HB_SOURCE_ASSET_DIR "/Tags.json", "Tags.json"); }
    // A tags file of `text` in the test's temporary folder.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    engine::Result<std::vector<std::string>> parse(const std::string& text) {
        auto doc = engine::parseJson(text, "Tags.json");
        EXPECT_TRUE(doc.ok());
        return TagSetup::parse(doc.value(), "Tags.json");
    }
};

TEST_F(TagSetupTest, TheGameFileDeclaresExactlyTheTagsTheCodeAsksFor) {
    auto doc = engine::readJsonFile(HB_SOURCE_ASSET_DIR "/Tags.json", "Tags.json");
    ASSERT_TRUE(doc.ok());
    auto names = TagSetup::parse(doc.value(), "Tags.json");
    ASSERT_TRUE(names.ok()) << names.error().describe();
    std::vector<std::string> declared = names.value();
    std::vector<std::string> asked(hivebreak::tags::all.begin(), hivebreak::tags::all.end());
    // Order is free between the file and the code, so both lists are sorted; a tag missing or
    // repeated on one side still makes them differ.
    std::sort(declared.begin(), declared.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(declared, asked);
}

TEST_F(TagSetupTest, TheEnginesOwnTagsComeFirstThenTheGamesInTheirOrder) {
    ASSERT_TRUE(TagSetup::installFile(file("HiveTags.json", R"({"tags": ["Hive", "Drone"]})"), "HiveTags.json").ok());
    const Tags& table = Tags::table();
    ASSERT_EQ(table.names().size(), 4u);
    EXPECT_EQ(table.name(Tags::untagged), "Untagged");
    EXPECT_EQ(table.name(Tags::mainCamera), "MainCamera");
    EXPECT_EQ(table.find("Hive"), 2);
    EXPECT_EQ(table.find("Drone"), 3);
    EXPECT_EQ(table.find("Map"), std::nullopt) << "the game's tags were replaced";
    EXPECT_EQ(table.name(99), "Untagged");

    engine::SceneObject& o = engine().createObject("Drone");
    EXPECT_TRUE(o.setTag("Drone"));
    // A refused tag leaves the old one in place, as the next line shows.
    EXPECT_FALSE(o.setTag("Map"));
    EXPECT_TRUE(o.compareTag("Drone"));
    EXPECT_EQ(engine().findWithTag("Drone"), &o);
}

TEST_F(TagSetupTest, ABrokenFileChangesNothing) {
    // The names are copied, since the comparison at the end must not look at the table that an
    // install could have changed.
    const auto before = std::vector<std::string>(Tags::table().names().begin(), Tags::table().names().end());
    auto missing = TagSetup::install(engine().resources(), "Test/NoTags");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().file, "Test/NoTags.json");
    auto bad = TagSetup::installFile(file("BrokenTags.json", R"({"tags": ["Hive", 3]})"), "BrokenTags.json");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().where, "/tags/1");
    EXPECT_EQ(std::vector<std::string>(Tags::table().names().begin(), Tags::table().names().end()), before);
}

struct BadTags {
    const char* json;
    const char* where;
    const char* reasonFragment;
};

// GoogleTest finds this by argument-dependent lookup and shows the JSON text as the parameter
// instead of its raw bytes.
void PrintTo(const BadTags& b, std::ostream* os) { *os << b.json; }

class TagFileErrorTest : public TagSetupTest, public ::testing::WithParamInterface<BadTags> {};

TEST_P(TagFileErrorTest, NamesThePlaceAndTheReason) {
    auto names = parse(GetParam().json);
    ASSERT_FALSE(names.ok());
    EXPECT_EQ(names.error().file, "Tags.json");
    EXPECT_EQ(names.error().where, GetParam().where);
    EXPECT_NE(names.error().reason.find(GetParam().reasonFragment), std::string::npos) << names.error().describe();
}

// The place is a JSON Pointer, with list positions counted from 0 and an empty one for the
// document itself. A repeated tag is blamed on its later entry: "Map" at 0 and 2 gives /tags/2.
const BadTags kBadTags[] = {
    {R"(["Map"])", "", "expected an object"},
    {R"({})", "", "expected \"tags\""},
    {R"({"tags": "Map"})", "/tags", "a list of tag names"},
    {R"({"tags": ["Map", ""]})", "/tags/1", "expected a tag name"},
    {R"({"tags": ["Map", "MainCamera"]})", "/tags/1", "the engine's own"},
    {R"({"tags": ["Map", "Player", "Map"]})", "/tags/2", "named twice"},
    {R"({"tags": [], "layers": []})", "/layers", "unknown key"},
};

INSTANTIATE_TEST_SUITE_P(Engine, TagFileErrorTest, ::testing::ValuesIn(kBadTags));

// Three problems sit in one text: the unknown key, the number at 0 and the second "Map" at 2.
// describe() must name each place.
TEST_F(TagSetupTest, EveryProblemOfAFileIsReported) {
    auto names = parse(R"({"tags": [1, "Map", "Map"], "extra": 0})");
    ASSERT_FALSE(names.ok());
    const std::string all = names.error().describe();
    for (const char* place : {"/extra", "/tags/0", "/tags/2"}) EXPECT_NE(all.find(place), std::string::npos) << all;
}

} // namespace
