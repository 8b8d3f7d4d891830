/*
 * Checks that AtomicFile::write either replaces a file's whole content or leaves the old content
 * in place and returns an error that names the cause. The write goes by way of a temporary, whose
 * path temporaryFor gives; the tests put a leftover file or a folder there to steer the outcome.
 * Each test works in its own folder, made in SetUp and removed in TearDown.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hb-atomic-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and pattern then
        // holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path file = root_ / "new folder" / "report.json";
    ASSERT_TRUE(AtomicFile::write(file, "first").ok());
    // A temporary left by a write that was cut off is no obstacle.
    std::ofstream(AtomicFile::temporaryFor(file)) << "cut off";
    // The length is given because a plain literal would end at the zero byte: 6 + 1 + 5 = 12.
    const auto written = AtomicFile::write(file, std::string("second\0bytes", 12));
    ASSERT_TRUE(written.ok()) << written.error().describe();
    EXPECT_EQ(readFile(file), std::string("second\0bytes", 12));
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryFor(file)));
}

TEST_F(AtomicFileTest, AWriteThatCannotHappenKeepsTheOldFileAndSaysWhy) {
    const fs::path file = root_ / "share.png";
    ASSERT_TRUE(AtomicFile::write(file, "the picture before").ok());
    // A folder at the temporary's path, unlike a leftover file, stops the write before the target
    // is touched.
    fs::create_directory(AtomicFile::temporaryFor(file));
    auto written = AtomicFile::write(file, "the new picture");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().file, file.string());
    EXPECT_NE(written.error().reason.find("remove share.png.tmp"), std::string::npos) << written.error().describe();
    EXPECT_EQ(readFile(file), "the picture before");

    // A data folder whose path is taken by a file.
    const fs::path blocked = root_ / "not a folder" / "share.png";
    std::ofstream(root_ / "not a folder") << "a file";
    written = AtomicFile::write(blocked, "the new picture");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().reason.find("share.png.tmp: Not a directory"), std::string::npos)
        << written.error().describe();
}

} // namespace
