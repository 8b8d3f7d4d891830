#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "engine/input/Input.h"
#include "platform/GamepadInput.h"

namespace {

using app::InputScript;
using engine::input::Key;

TEST(InputScriptTest, ReadsEveryVerbInFrameOrder) {
    auto s = InputScript::parse(R"(# a short run
        10 press right      # run
        40 release right
        12 tap jump
        20 hold fire 30
        50 touch 1 600 30.5
        55 lift 1
        60 pad attach
        61 pad press jump
        62 pad release left
        90 quit
    )", "run.txt");
    ASSERT_TRUE(s.ok()) << s.error().describe();
    const auto& steps = s.value().steps();
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[0].key, Key::Right);
    EXPECT_EQ(steps[1].frame, 12); // sorted by frame
    EXPECT_EQ(steps[1].key, Key::Up);
    EXPECT_EQ(steps[2].frames, 30);
    EXPECT_EQ(steps[2].key, Key::X);
    EXPECT_FLOAT_EQ(steps[4].at.y, 30.5f);
    EXPECT_EQ(steps[7].button, platform::PadButton::Action1);
    EXPECT_TRUE(steps[8].padDirection);
    EXPECT_EQ(steps[9].verb, InputScript::Verb::Quit);
}

TEST(InputScriptTest, ErrorsNameTheFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"x press right", "frame number"},
        {"-3 press right", "frame number"},
        {"5", "no verb"},
        {"5 press", "expected"},
        {"5 press rocket", "unknown control or key 'rocket'"},
        {"5 hold fire 0", "frames >= 1"},
        {"5 touch 1 20", "expected"},
        {"5 touch a 20 30", "touch id"},
        {"5 pad press banana", "unknown pad control"},
        {"5 dance", "unknown verb 'dance'"},
    };
    for (const auto& [text, says] : cases) {
        auto s = InputScript::parse(std::string("# header\n") + text, "bad.txt");
        ASSERT_FALSE(s.ok()) << text;
        EXPECT_EQ(s.error().file, "bad.txt");
        EXPECT_EQ(s.error().where, "line 2") << text;
        EXPECT_NE(s.error().reason.find(says), std::string::npos) << s.error().reason;
    }
}

class InputScriptPlayerTest : public hbtest::EngineFixture {};

TEST_F(InputScriptPlayerTest, StepsOfFrameNAreSeenInFrameN) {
    engine::input::Input::instance();
    platform::GamepadInput::instance();
    auto s = InputScript::parse("0 press right\n2 release right\n3 hold fire 2\n6 quit\n", "run.txt");
    ASSERT_TRUE(s.ok());
    engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
    const auto& keys = engine::input::Input::instance().keyboard();
    std::vector<std::pair<bool, bool>> seen; // right held, fire held per frame
    for (int f = 0; f < 6 && !engine().quitRequested(); ++f) {
        tick();
        seen.push_back({keys.held(Key::Right), keys.held(Key::X)});
    }
    const std::vector<std::pair<bool, bool>> expected{{true, false}, {true, false}, {false, false},
                                                      {false, true}, {false, true}, {false, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(engine().quitRequested()); // asked for at the end of frame 5, before frame 6
}

} // namespace
