/*
 * Drives the F12 key through the installed ScreenshotKey system and checks both results, the
 * picture on disk and the note on screen. The fixture points the key at a fresh temporary folder
 * and deletes it afterwards, so counting files there counts presses. One test saves pictures, the
 * other blocks the folder and expects a note and a logged warning.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "GameFixture.h"
#include "app/ScreenshotKey.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// F12 anywhere: the frame on screen, whole, in the data folder's screenshots folder, and a
// short note that goes away on its own.
class ScreenshotKeyTest : public hbtest::GameFixture {
protected:
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, which afterwards holds
    // the real path. If the key or the folder is missing, data stays empty; the tests assert the
    // key themselves.
    ScreenshotKeyTest() {
        key = engine().system<app::ScreenshotKey>();
        std::string pattern = (fs::temp_directory_path() / "hb-shots-XXXXXX").string();
        if (key && ::mkdtemp(pattern.data())) {
            data = pattern;
            key->setFolder(data / "screenshots");
        }
    }
    ~ScreenshotKeyTest() override {
        std::error_code ec;
        // An empty path means no folder was made, so there is nothing to remove.
        if (!data.empty()) fs::remove_all(data, ec);
    }
    // With an error code a folder that does not exist yet gives an empty list instead of an
    // exception.
    std::vector<fs::path> pictures() const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(key->folder(), ec)) found.push_back(f.path());
        return found;
    }
    // Looked up afresh on each call, since the note removes itself and a kept pointer would
    // dangle.
    engine::SceneObject* note() { return engine().find("ScreenshotNote"); }

    app::ScreenshotKey* key = nullptr;
    fs::path data;
};

TEST_F(ScreenshotKeyTest, F12SavesTheFrameAndSaysSoForAMoment) {
    ASSERT_NE(key, nullptr) << "the app installs the key";
    spawn("Prefabs/Mission/Interface");
    ticks(2);
    auto& in = engine::input::Input::instance();
    in.tapKey(engine::input::Key::F12);
    tick();
    auto saved = pictures();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_EQ(saved[0].filename().string().rfind("hivebreak-", 0), 0u) << saved[0];
    int w = 0, h = 0;
    auto pixels = engine::render::Screenshot::load(saved[0], w, h);
    ASSERT_TRUE(pixels.ok());
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->find("Box/Label")->getComponent<engine::ui::Text>()->text, "Screenshot saved");

    in.tapKey(engine::input::Key::F12);
    tick();
    EXPECT_EQ(pictures().size(), 2u) << "two presses in one second keep both";
    seconds(2.2f);
    EXPECT_EQ(note(), nullptr) << "the note leaves after two seconds";
}

TEST_F(ScreenshotKeyTest, AFolderThatCannotBeMadeIsANoteAndAWarningNotACrash) {
    ASSERT_NE(key, nullptr);
    // Makes just the parent, leaving the folder's own name free for the plain file that blocks it.
    fs::create_directories(key->folder().parent_path());
    { std::ofstream(key->folder()) << "a file where the folder should be"; }
    tick();
    engine::input::Input::instance().tapKey(engine::input::Key::F12);
    tick();
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->find("Box/Label")->getComponent<engine::ui::Text>()->text, "Screenshot not saved");
    EXPECT_TRUE(log.containsFragment("the screenshot was not saved"));
    fs::remove(key->folder());
}

} // namespace
