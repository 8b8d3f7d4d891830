#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "app/PlayerBot.h"
#include "app/SceneTableLoader.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "engine/Log.h"
#include "flow/StartUp.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"
#include "progress/Settings.h"
#include "access/Accessibility.h"
#include "engine/input/Input.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplaySettings.h"
#include "replay/StateHash.h"

namespace hbtest {
namespace {

using replay::ReplayFile;

// One headless game from a fresh install (in-memory preferences), as `hivebreak --headless
// --no-render --seed N` runs one; a test may run several, one after another.
class HeadlessGame {
public:
    explicit HeadlessGame(std::uint64_t seed) : prefs_(std::make_unique<platform::PreferenceStore>()) {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = seed;
        engine_ = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        options.noRender = true;
        EXPECT_TRUE(app::Subsystems::install(*engine_, options, ::testing::TempDir()).ok());
        auto table = app::SceneTableLoader::load(engine_->resources());
        EXPECT_TRUE(table.ok());
        if (table) engine_->scenes().setTable(table.value());
    }
    ~HeadlessGame() {
        engine_.reset();
        engine::Log::setEchoToStderr(true);
    }
    engine::Engine& engine() { return *engine_; }
    // Starts `level` as --level does; then ticks until `done()` or `maxFrames`.
    // `each(frame)` runs before every frame (frames counted from 0 here).
    template <typename Done, typename Each = void (*)(int)>
    void play(const std::string& level, int maxFrames, Done done, const std::string& daily = {}, bool practice = false,
              Each each = [](int) {}) {
        ASSERT_TRUE(app::MissionLauncher::start(level, practice, daily));
        ASSERT_TRUE(hivebreak::StartUp::prepare());
        for (int f = 0; f < maxFrames && !done() && !engine_->quitRequested(); ++f) {
            each(f);
            engine_->tick(1.0f / 30.0f);
        }
    }

private:
    platform::PreferenceStore::Installation prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

constexpr int kMaxFrames = 30 * 300;

// The recorded run of `script` on `level` with seed 1234, as the game keeps its replay.
std::optional<ReplayFile> recordLive(const std::string& level, const std::string& script) {
    HeadlessGame game(1234);
    auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / script);
    EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().describe());
    if (!s) return std::nullopt;
    game.engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
    auto& recorder = game.engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
    game.play(level, kMaxFrames, [&] { return recorder.last().has_value(); });
    return recorder.last();
}

// Plays `replay` back as --replay does and says how it ended.
struct Watched {
    bool finished = false, matched = false;
    std::string mismatch;
};
Watched watch(const ReplayFile& replay) {
    HeadlessGame game(replay.seed);
    replay::ReplaySettings::apply(replay);
    auto& playback = game.engine().addSystem(std::make_unique<replay::ReplayPlayback>(replay));
    game.play(replay.level, kMaxFrames, [&] { return playback.finished(); }, replay.daily,
              replay.practice != ReplayFile::Practice::None);
    return {playback.finished(), playback.matched(), playback.mismatch()};
}

struct Scenario {
    const char* level;
    const char* script;
    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.level; }
};

class ReplayOfRecordedRun : public ::testing::TestWithParam<Scenario> {};

// Each recorded scenario kept as a replay plays back to the same final state.
TEST_P(ReplayOfRecordedRun, EndsInTheStateTheLiveRunEndedIn) {
    const Scenario& c = GetParam();
    auto live = recordLive(c.level, c.script);
    ASSERT_TRUE(live) << "the live run was decided";
    EXPECT_EQ(live->level, c.level);
    EXPECT_EQ(live->version, HB_VERSION);
    EXPECT_EQ(live->startFrame, replay::ReplayPlayback::kMissionFrame) << "where a replayed mission comes in";
    // Through the file's text, as a player's replay comes back.
    auto read = ReplayFile::parse(live->text(), "live.hbreplay");
    ASSERT_TRUE(read.ok()) << read.error().describe();
    const Watched w = watch(read.value());
    ASSERT_TRUE(w.finished);
    EXPECT_TRUE(w.matched) << w.mismatch;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayOfRecordedRun,
                         ::testing::Values(Scenario{"Mayan/01", "Mayan01.txt"}, Scenario{"Mayan/02", "Mayan02.txt"},
                                           Scenario{"Mayan/03", "Mayan03.txt"}, Scenario{"Mayan/04", "Mayan04.txt"},
                                           Scenario{"Mayan/Kabuto", "MayanKabuto.txt"},
                                           Scenario{"Desert/15", "Desert15.txt"},
                                           Scenario{"Skycraper/15", "Skycraper15.txt"},
                                           Scenario{"Space/07", "Space07.txt"}, Scenario{"Space/15", "Space15.txt"}),
                         [](const auto& info) { return std::string(info.param.script).substr(0, std::string(info.param.script).size() - 4); });

// A mission reached after other scenes (as through the menus) comes in late, with the random
// source moved on: its replay still plays from the mission's own start.
TEST(ReplayOfARun, AMissionReachedFromAnotherSceneReplaysFromItsOwnStart) {
    constexpr int kTitleFrames = 100;
    std::optional<ReplayFile> live;
    {
        HeadlessGame game(1234);
        auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / "Mayan01.txt");
        ASSERT_TRUE(s.ok());
        // The same controls, later by the frames spent on the title.
        std::string shifted;
        for (const auto& step : s.value().steps()) {
            const char* verb = step.verb == app::InputScript::Verb::Press ? "press"
                               : step.verb == app::InputScript::Verb::Release ? "release" : "tap";
            const char* key = step.key == engine::input::Key::Left ? "left"
                              : step.key == engine::input::Key::Right ? "right"
                              : step.key == engine::input::Key::Up ? "jump" : "fire";
            shifted += std::to_string(step.frame + kTitleFrames) + " " + verb + " " + key + "\n";
        }
        auto script = app::InputScript::parse(shifted, "shifted");
        ASSERT_TRUE(script.ok());
        game.engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(script.value())));
        auto& recorder = game.engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
        ASSERT_TRUE(game.engine().scenes().loadSceneNow(0));
        for (int f = 0; f < kTitleFrames - 1; ++f) game.engine().tick(1.0f / 30.0f);
        game.play("Mayan/01", kMaxFrames, [&] { return recorder.last().has_value(); });
        live = recorder.last();
    }
    ASSERT_TRUE(live);
    EXPECT_GT(live->startFrame, kTitleFrames - 1);
    // Nothing of the title is kept: the replay begins where the brief let the mission start,
    // with left (pressed on the title) still held.
    const std::string start = live->events.substr(0, live->events.find(' '));
    EXPECT_EQ(live->events.find(start + " tap enter\n"), 0u) << live->events.substr(0, 80);
    EXPECT_NE(live->events.find(start + " press left\n"), std::string::npos) << live->events.substr(0, 80);
    const Watched w = watch(*live);
    ASSERT_TRUE(w.finished);
    EXPECT_TRUE(w.matched) << w.mismatch;
}

// A daily run starts from its date's randomness, and its replay from the same: the date is
// kept with it (without it the replay plays another run).
TEST(ReplayOfARun, ADailyRunReplaysFromItsDate) {
    std::optional<ReplayFile> live;
    {
        HeadlessGame game(1234);
        game.engine().addSystem(std::make_unique<app::PlayerBot>(5));
        auto& recorder = game.engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
        game.play("Mayan/Endless", kMaxFrames, [&] { return recorder.last().has_value(); }, "2026-12-25");
        live = recorder.last();
    }
    ASSERT_TRUE(live) << "the bot's endless run ended";
    EXPECT_EQ(live->daily, "2026-12-25");
    auto read = ReplayFile::parse(live->text(), "daily.hbreplay");
    ASSERT_TRUE(read.ok()) << read.error().describe();
    const Watched w = watch(read.value());
    ASSERT_TRUE(w.finished);
    EXPECT_TRUE(w.matched) << w.mismatch;
    ReplayFile undated = read.value();
    undated.daily.clear();
    EXPECT_FALSE(watch(undated).matched);
}

// However the run was played (a pad, rebound keys, a pause from a lost focus, weapons unlocked
// that the endless capsules drop, a slowed practice), its replay plays on a fresh install as it
// was played.
TEST(ReplayOfARun, PlaysAsPlayedWhateverDroveIt) {
    // Mayan01's keys, as pad lines.
    std::string onPad = "0 pad attach\n";
    {
        auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / "Mayan01.txt");
        ASSERT_TRUE(s.ok());
        for (const auto& step : s.value().steps()) {
            using V = app::InputScript::Verb;
            const char* control = step.key == engine::input::Key::Left ? "left"
                                  : step.key == engine::input::Key::Right ? "right"
                                  : step.key == engine::input::Key::Up ? "jump" : "fire";
            const std::string at = std::to_string(step.frame + 1);
            if (step.verb != V::Release) onPad += at + " pad press " + control + "\n";
            if (step.verb != V::Press) onPad += (step.verb == V::Tap ? std::to_string(step.frame + 2) : at) + " pad release " + control + "\n";
        }
    }
    struct Case {
        const char* name;
        const char* level;
        std::string script; // empty: the bot plays
        bool swapKeys = false;     // jump on X, fire on Up
        bool loseFocus = false;    // the window loses its focus mid-run; Escape resumes
        bool veteran = false;      // weapons unlocked, moonwalk on
        bool slowPractice = false;
    };
    const Case cases[] = {
        {"a pad", "Mayan/01", onPad},
        {"rebound keys", "Mayan/01", "", true},
        {"a lost focus", "Mayan/04", "", false, true},
        {"an endless run with weapons unlocked", "Mayan/Endless", "", false, false, true},
        {"a slowed practice", "Mayan/02", "", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ReplayFile> live;
        {
            HeadlessGame game(1234);
            if (c.veteran) {
                for (const char* w : {"Machinegun", "Shotgun", "FlameThrower"}) hivebreak::Settings::saveUnlockedWeapon(w);
                hivebreak::Settings::setMoonwalkPref(1);
            }
            if (c.slowPractice) hivebreak::access::Accessibility::set(hivebreak::access::Accessibility::Setting::SlowPractice, true);
            if (c.swapKeys) {
                auto b = platform::InputBindings::defaults();
                b.setKey(platform::GameAction::Jump, engine::input::Key::X);
                b.setKey(platform::GameAction::Fire, engine::input::Key::Up);
                platform::GamepadInput::instance().setBindings(b);
            }
            if (!c.script.empty()) {
                auto s = app::InputScript::parse(c.script, c.name);
                ASSERT_TRUE(s.ok()) << s.error().describe();
                game.engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
            } else {
                game.engine().addSystem(std::make_unique<app::PlayerBot>(7));
            }
            auto& recorder = game.engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
            game.play(c.level, kMaxFrames, [&] { return recorder.last().has_value(); }, {}, c.slowPractice, [&](int f) {
                if (!c.loseFocus) return;
                if (f == 200) engine::input::Input::instance().loseFocus();
                if (f == 260) engine::input::Input::instance().tapKey(engine::input::Key::Escape);
            });
            live = recorder.last();
        }
        ASSERT_TRUE(live) << "the run was decided";
        auto read = ReplayFile::parse(live->text(), "live.hbreplay");
        ASSERT_TRUE(read.ok()) << read.error().describe();
        if (c.veteran) { EXPECT_EQ(read.value().weapons.size(), 3u); }
        if (c.slowPractice) { EXPECT_EQ(read.value().practice, ReplayFile::Practice::Slow); }
        // The pause the lost focus made, and the resume, are kept as what they did.
        if (c.loseFocus) { EXPECT_NE(live->events.find(" tap pause\n"), std::string::npos); }
        const Watched w = watch(read.value());
        ASSERT_TRUE(w.finished);
        EXPECT_TRUE(w.matched) << w.mismatch;
    }
}

// A replay that drifts is caught at its end, not shown as the run it claims to be.
TEST(ReplayOfARun, AChangedControlOrRandomStateDoesNotMatch) {
    auto live = recordLive("Mayan/04", "Mayan04.txt");
    ASSERT_TRUE(live);
    ReplayFile other = *live;
    other.randomState[0] ^= 1;
    const Watched drifted = watch(other);
    EXPECT_TRUE(drifted.finished);
    EXPECT_FALSE(drifted.matched);
    EXPECT_NE(drifted.mismatch.find("recorded at frame"), std::string::npos) << drifted.mismatch;
}

// Only this version plays a replay, and only on the level file it was recorded on.
TEST(ReplayOfARun, AnotherVersionOrLevelIsRefused) {
    HeadlessGame game(1234);
    ReplayFile r;
    r.version = HB_VERSION;
    r.level = "Mayan/01";
    auto fingerprint = replay::StateHash::ofLevel("Mayan/01");
    ASSERT_TRUE(fingerprint.ok()) << fingerprint.error();
    r.levelHash = fingerprint.value();
    EXPECT_EQ(replay::ReplayCheck::problem(r, "r.hbreplay"), "");

    ReplayFile old = r;
    old.version = "0.0.1";
    EXPECT_NE(replay::ReplayCheck::problem(old, "r.hbreplay").find("recorded by Hivebreak '0.0.1'"), std::string::npos);
    ReplayFile edited = r;
    edited.levelHash ^= 1;
    EXPECT_NE(replay::ReplayCheck::problem(edited, "r.hbreplay").find("another version of the level 'Mayan/01'"),
              std::string::npos);
    ReplayFile gone = r;
    gone.level = "Mayan/99";
    EXPECT_NE(replay::ReplayCheck::problem(gone, "r.hbreplay").find("cannot be played"), std::string::npos);
    EXPECT_NE(replay::StateHash::ofLevel("Mayan/02").value(), r.levelHash) << "levels differ in their fingerprints";
}

} // namespace
} // namespace hbtest
