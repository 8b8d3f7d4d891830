#include <filesystem>

#include "menus/MainMenuFixture.h"
#include "engine/render/Screenshot.h"

namespace {

class MainMenuTest : public hbtest::MainMenuFixture {};

TEST_F(MainMenuTest, Pictures) {
    openMenuScene();
    seconds(1.0f);
    auto dir = std::filesystem::temp_directory_path() / "hb-screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::render::Screenshot::capture(dir / "Title.png").ok());
    key(engine::input::Key::Space);
    seconds(1.0f);
    ASSERT_TRUE(engine::render::Screenshot::capture(dir / "MainMenu.png").ok());
    key(engine::input::Key::Escape);
    ASSERT_TRUE(engine::render::Screenshot::capture(dir / "Quit.png").ok());
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    for (const auto& line : log.lines()) if (line.level == engine::LogLevel::Warning) ADD_FAILURE() << line.text;
}

} // namespace
