// Data nested past the loaders' limits is a load error, never a stack overflow.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "render/CaseName.h"

namespace {

using engine::ObjectLoader;

// n must not be negative, since the cast would turn it into a huge size; 0 gives an empty string,
// which chain(1) relies on.
std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// An object with `levels` levels of one child each, `template` on the deepest if given.
std::string chain(int levels, const std::string& deepest = "") {
    const std::string last = deepest.empty() ? "" : ",\"template\":\"" + deepest + "\"";
    // chain(2) gives {"name":"o","children":[{"name":"o"}]}: levels - 1 openings, the deepest
    // object, then as many closings, so levels has to be at least 1.
    return repeat("{\"name\":\"o\",\"children\":[", levels - 1) + "{\"name\":\"o\"" + last + "}" + repeat("]}", levels - 1);
}

struct DeepText {
    const char* name;
    std::string text;
    const char* where; // of the bracket that opens one level too many
};
// Failure messages show the name instead of the text, which can run to 40,000 characters and more.
void PrintTo(const DeepText& c, std::ostream* os) { *os << c.name; }

class DeepJson : public ::testing::TestWithParam<DeepText> {};

TEST_P(DeepJson, IsRefusedAtTheBracketPastTheLimit) {
    auto parsed = engine::parseJson(GetParam().text, "Deep.json");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().where, GetParam().where);
    EXPECT_EQ(parsed.error().reason, "arrays and objects nest more than 256 deep");
}

// The column is that of the 257th opening bracket. Arrays take one character a level; {"a": takes
// five, so 256 * 5 + 1 = 1281. One level of chain is 24 characters and two JSON levels, so 128 of
// them reach the limit and 128 * 24 + 1 = 3073. The unclosed text is refused for its depth, not
// for its missing ends.
INSTANTIATE_TEST_SUITE_P(
    Loading, DeepJson,
    ::testing::Values(DeepText{"Arrays", repeat("[", 20000) + repeat("]", 20000), "line 1, column 257"},
                      DeepText{"Objects", repeat("{\"a\":", 20000) + "1" + repeat("}", 20000), "line 1, column 1281"},
                      // 20,000 levels of children: two JSON levels each.
                      DeepText{"Children", chain(20000), "line 1, column 3073"},
                      DeepText{"Unclosed", "// deep\n" + repeat("[", 300), "line 2, column 257"}),
    hbtest::CaseName());

TEST(DeepJsonLimit, NestingUpToTheLimitParsesAndBracketsInStringsAndCommentsDoNotCount) {
    EXPECT_TRUE(engine::parseJson(repeat("[", engine::kMaxJsonDepth) + repeat("]", engine::kMaxJsonDepth), "Full.json").ok());
    const std::string brackets = repeat("[{", 300);
    // Each run holds 600 brackets, well past 256. The escaped quote between the two runs in the
    // string checks that the scan does not take it for the string's end and count the second run.
    auto quoted = engine::parseJson("// " + brackets + "\n/* " + brackets + " */ [\"" + brackets + "\\\"" + brackets + "\"]",
                                    "Quoted.json");
    ASSERT_TRUE(quoted.ok()) << quoted.error().describe();
    // The escaped quote is read as one character: 600 + 1 + 600 = 1201.
    EXPECT_EQ(quoted.value()[0].get<std::string>().size(), 2 * brackets.size() + 1);
}

TEST(DeepJsonLimit, AFileLargerThanTheLimitIsRefusedUnread) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hb-json-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    const std::filesystem::path file = std::filesystem::path(pattern) / "Huge.json";
    std::ofstream(file) << "";
    // Resizing takes the file one byte past the limit without writing that much data.
    std::filesystem::resize_file(file, engine::kMaxJsonFileBytes + 1);
    auto read = engine::readJsonFile(file, "Huge.json");
    // Cleans up before the assertions, because a failed ASSERT leaves the test at once; the
    // error_code overload reports a failed removal without throwing.
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().reason.find("a JSON file is at most"), std::string::npos) << read.error().reason;
}

class DeepObjects : public hbtest::EngineFixture {
protected:
    engine::Result<std::shared_ptr<engine::SceneObject>> tree(const std::string& text) {
        auto json = engine::parseJson(text, "Deep.json");
        EXPECT_TRUE(json.ok()) << json.error().describe();
        return ObjectLoader::readTree(json.value(), "Deep.json", &engine().resources());
    }
    // The place of the children list of the object at `level`.
    static std::string childrenAt(int level) { return repeat("/children/0", level - 1) + "/children"; }
};

TEST_F(DeepObjects, ATreeLoadsUpToTheLimitAndOneLevelMoreIsRefusedWhereItStarts) {
    auto full = tree(chain(ObjectLoader::kMaxDepth));
    ASSERT_TRUE(full.ok()) << full.error().describe();

    // 65 levels of objects are only 129 JSON levels, so parseJson accepts the text and the refusal
    // comes from the loader.
    auto over = tree(chain(ObjectLoader::kMaxDepth + 1));
    ASSERT_FALSE(over.ok());
    // The error points at the children list of the object at level 64, the list that would hold
    // level 65.
    EXPECT_EQ(over.error().where, childrenAt(ObjectLoader::kMaxDepth));
    EXPECT_EQ(over.error().reason, "objects nest more than 64 levels deep");

    auto json = engine::parseJson("{\"objects\": [" + chain(ObjectLoader::kMaxDepth + 1) + "]}", "Deep.json");
    auto scene = ObjectLoader::readScene(json.value(), "Deep.json", &engine().resources());
    ASSERT_FALSE(scene.ok());
    EXPECT_EQ(scene.error().where, "/objects/0" + childrenAt(ObjectLoader::kMaxDepth));
}

TEST_F(DeepObjects, ATemplateCopyCountsItsOwnLevels) {
    auto deep = tree(chain(60));
    ASSERT_TRUE(deep.ok()) << deep.error().describe();
    // Stored under its path, the template is found there without a file on disk.
    engine().resources().store("Prefabs/Test/Deep", std::make_shared<engine::Template>(deep.value(), "Prefabs/Test/Deep"));

    EXPECT_TRUE(tree(chain(5, "Prefabs/Test/Deep")).ok()) << "60 levels under level 5 end at level 64";
    // The copy's root takes the place of the object that names it, so this makes 6 + 60 - 1 = 65
    // levels, one too many.
    auto over = tree(chain(6, "Prefabs/Test/Deep"));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().where, repeat("/children/0", 5) + "/template");
    EXPECT_NE(over.error().reason.find("nest more than 64 levels deep"), std::string::npos) << over.error().reason;
}

// An asset that loads the next one by number, as templates load the templates they use.
struct Link {
    int number = 0;
};

TEST(NestedLoads, AChainOfAssetsLoadingEachOtherStopsAtTheLimit) {
    engine::Resources resources(".");
    resources.registerLoader<Link>([](const std::string& path, engine::Resources& r) -> engine::Result<std::shared_ptr<Link>> {
        const int n = std::stoi(path.substr(1));
        if (n == 0) return std::make_shared<Link>();
        // The loader calls back into load for the next lower number, so L3 has four loads open at
        // once when it reaches L0. A failure of the innermost load is passed up unchanged.
        auto next = r.load<Link>("L" + std::to_string(n - 1));
        if (!next) return next.error();
        return std::make_shared<Link>(Link{next.value()->number + 1});
    });
    // L63 down to L0 is 64 nested loads, just within the limit.
    auto longest = resources.load<Link>("L" + std::to_string(engine::Resources::kMaxNestedLoads - 1));
    ASSERT_TRUE(longest.ok()) << longest.error().describe();
    resources.clearCache();
    auto over = resources.load<Link>("L20000");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().reason, "assets refer to assets more than 64 deep");
}

} // namespace
