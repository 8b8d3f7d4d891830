#include <SDL_events.h>

#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "access/Accessibility.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "mission/ChallengeManager.h"
#include "panels/EndPanel.h"
#include "platform/GamepadInput.h"
#include "progress/LocalRecords.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayWatch.h"
#include "replay/ReplaysScreen.h"

namespace hbtest {
namespace {

using hivebreak::ChallengeManager;
using replay::ReplayWatch;

constexpr int kMaxFrames = 30 * 300;
const char* const kPanel = "Panels/EndScreen/EndPanel";

// Every value of the installed store, whatever its type, by key.
std::map<std::string, std::tuple<int, float, std::string>> storeContents() {
    const auto& store = platform::PreferenceStore::instance();
    std::map<std::string, std::tuple<int, float, std::string>> all;
    for (const std::string& k : store.keys()) all[k] = {store.getInt(k, -7), store.getFloat(k, -7.0f), store.getString(k, "-")};
    return all;
}

// The installed records as the menus show them.
std::vector<std::string> recordsContents() {
    auto& records = hivebreak::LocalRecords::instance();
    std::vector<std::string> rows;
    for (const auto& a : records.achievements()) rows.push_back(a.id + "=" + a.date.value_or("locked"));
    for (const auto& e : records.board("JungleEndless")) rows.push_back(std::to_string(e.kills) + " " + e.character + " " + e.date);
    return rows;
}

SDL_Event keyDown(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    return e;
}

// A mission played by a recorded script to its end panel, as the game plays it (the replay
// recorder on, records of the player's own installed), then watched from the panel.
class WatchFixture : public GameFixture {
protected:
    WatchFixture() : GameFixture(false), records_(std::make_unique<hivebreak::LocalRecords>()) {}

    // Plays `script` on `level` until its end panel has its buttons (the pad's selection).
    hivebreak::EndPanel* playToPanel(const std::string& level, const std::string& script, bool recorder = true,
                                     bool practice = false) {
        auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / script);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().describe());
        if (!s) return nullptr;
        engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
        // As the game installs them.
        if (recorder) {
            recorder_ = &engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
            watch_ = &ReplayWatch::install(engine());
        }
        EXPECT_TRUE(app::MissionLauncher::start(level, practice));
        EXPECT_TRUE(hivebreak::StartUp::prepare());
        // The player's own things, which a watch must leave as they are.
        platform::PreferenceStore::instance().setInt("WatchTestMarker", 7);
        hivebreak::LocalRecords::instance().earn("enemies100", "2026-01-02");
        hivebreak::LocalRecords::instance().post("JungleEndless", {40, 90.0f, "Commando", "2026-01-03"});
        for (int f = 0; f < kMaxFrames; ++f) {
            tick();
            const ChallengeManager* m = ChallengeManager::find();
            auto* end = m ? dynamic_cast<hivebreak::EndPanel*>(m->panel.get()) : nullptr;
            auto* events = engine::ui::EventSystem::current();
            if (end && end->isShowing && events && events->selected()) {
                ticks(5); // the rows laid out
                return end;
            }
        }
        ADD_FAILURE() << "no end panel";
        return nullptr;
    }
    engine::SceneObject* button(const char* name) { return findByPath(std::string(kPanel) + "/ReplayButtons/" + name); }
    bool shown(const char* name) {
        engine::SceneObject* b = button(name);
        return b && b->activeInHierarchy();
    }
    // Presses a control the way a keyboard player reaches it: up from the selected Retry, then
    // right `across` times, then Enter.
    void pressByKeys(int across) {
        auto& input = engine::input::Input::instance();
        input.tapKey(engine::input::Key::Up);
        ticks(2);
        for (int i = 0; i < across; ++i) {
            input.tapKey(engine::input::Key::Right);
            ticks(2);
        }
        input.tapKey(engine::input::Key::Enter);
        tick();
    }
    struct Outcome {
        bool finished = false, matched = false;
        std::string mismatch;
    };
    // Ticks until the watch is over (and a few frames for the menu to be asked for), noting how
    // its playback ended; `everyFrame` runs after each frame while watching.
    template <typename Each> Outcome watchToEnd(Each everyFrame) {
        Outcome out;
        ReplayWatch& watch = *watch_;
        for (int f = 0; f < kMaxFrames && watch.watching(); ++f) {
            tick();
            if (const auto* p = watch.playback(); p && p->finished()) out = {true, p->matched(), p->mismatch()};
            everyFrame();
        }
        EXPECT_FALSE(watch.watching()) << "the watch ended";
        return out;
    }
    Outcome watchToEnd() { return watchToEnd([] {}); }
    // Ticks until the scene `index` is the active one.
    bool reachScene(int index) {
        for (int f = 0; f < 30 * 20; ++f) {
            if (engine().activeScene().buildIndex() == index) return true;
            tick();
        }
        return false;
    }

    // The replay kept of the mission played.
    const replay::ReplayFile* kept() const { return recorder_ && recorder_->last() ? &*recorder_->last() : nullptr; }

    replay::ReplayRecorder* recorder_ = nullptr;
    ReplayWatch* watch_ = nullptr;

private:
    hivebreak::LocalRecords::Installation records_;
};

// A death on a real level, then "Watch replay" on its panel: the mission plays again to the
// same decision, the player's keys reaching the window do not drive it, and then the world's
// mission list is up with the player's store, records and bindings as they were.
TEST_F(WatchFixture, WatchingTheReplayOfADeathPlaysItAsRecordedAndLeavesThePlayersThings) {
    hivebreak::EndPanel* panel = playToPanel("Mayan/01", "Mayan01.txt");
    ASSERT_TRUE(panel);
    const auto store = storeContents();
    const auto records = recordsContents();
    const platform::InputBindings bindings = platform::GamepadInput::instance().bindings();
    ASSERT_TRUE(store.count("WatchTestMarker"));

    // The window's events reach the input as they do with a window (headless there is none).
    auto* renderer = engine().system<engine::render::Renderer>();
    ASSERT_TRUE(renderer);
    renderer->setEventListener([](const SDL_Event& e) {
        engine::input::Input::instance().handleEvent(e);
        platform::GamepadInput::instance().handleEvent(e);
    });
    pressByKeys(0);
    ASSERT_TRUE(watch_);
    ReplayWatch& watch = *watch_;
    ASSERT_TRUE(watch.watching());
    EXPECT_EQ(watch.shownFrom(), 0);
    bool playedOnAnotherStore = false;
    int frame = 0;
    const Outcome out = watchToEnd([&] {
        // The player mashes the keys: right, jump and fire held, then let go.
        if (++frame == 200) {
            for (auto k : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_X}) renderer->handleEvent(keyDown(k));
        }
        if (watch.watching() && !platform::PreferenceStore::instance().hasKey("WatchTestMarker")) playedOnAnotherStore = true;
    });
    EXPECT_TRUE(out.finished);
    EXPECT_TRUE(out.matched) << out.mismatch;
    EXPECT_TRUE(playedOnAnotherStore);
    // At once, before the mission list (which fills in its own missions' keys) is in.
    EXPECT_EQ(storeContents(), store);
    EXPECT_EQ(recordsContents(), records);
    ASSERT_TRUE(reachScene(hivebreak::Scenes::MayanSelection)) << "the jungle's mission list";
    EXPECT_EQ(platform::GamepadInput::instance().bindings().keys(platform::GameAction::Jump), bindings.keys(platform::GameAction::Jump));
    EXPECT_FALSE(log.containsFragment("did not play as recorded"));
}

// Escape ends a watch mid-mission at once, and everything is the player's again; pressed
// while the mission is still loading, it ends the watch as soon as the mission is in (the
// load in flight must not bring a mission nobody watches).
class EscapeDuringWatch : public WatchFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EscapeDuringWatch, EndsItAndRestoresEverything) {
    const int atFrame = GetParam(); // the mission frame, or -1: before the mission is in
    ASSERT_TRUE(playToPanel("Mayan/01", "Mayan01.txt"));
    const auto store = storeContents();
    const auto records = recordsContents();
    pressByKeys(0);
    ASSERT_TRUE(watch_ && watch_->watching());
    ReplayWatch& watch = *watch_;
    for (int f = 0; f < 300 && watch.playback()->missionFrame() < atFrame; ++f) tick();
    ASSERT_GE(watch.playback()->missionFrame(), atFrame);
    engine().system<engine::render::Renderer>()->handleEvent(keyDown(SDL_SCANCODE_ESCAPE));
    int frames = 0;
    for (; frames < 300 && watch.watching(); ++frames) tick();
    EXPECT_FALSE(watch.watching());
    if (atFrame >= 0) {
        EXPECT_EQ(frames, 1) << "at once";
    }
    EXPECT_EQ(storeContents(), store);
    EXPECT_EQ(recordsContents(), records);
    ASSERT_TRUE(reachScene(hivebreak::Scenes::MayanSelection));
    for (int f = 0; f < 60; ++f) tick();
    EXPECT_EQ(engine().activeScene().buildIndex(), hivebreak::Scenes::MayanSelection) << "no mission came in after";
    EXPECT_EQ(ChallengeManager::find(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stops, EscapeDuringWatch, ::testing::Values(-1, 100),
                         [](const auto& info) { return info.param < 0 ? std::string("WhileLoading") : "MidMission"; });

// A watch asked for from the replays screen comes back to that screen on the main menu.
TEST_F(WatchFixture, AWatchFromTheReplaysScreenComesBackToIt) {
    ASSERT_TRUE(playToPanel("Mayan/01", "Mayan01.txt"));
    ASSERT_TRUE(kept());
    const replay::ReplayFile replay = *kept();
    ASSERT_TRUE(watch_->begin(replay, 0, {hivebreak::Scenes::MainMenu}, replay::ReplaysScreen::kScreenPath));
    for (int f = 0; f < 300 && watch_->playback()->missionFrame() < 30; ++f) tick();
    engine().system<engine::render::Renderer>()->handleEvent(keyDown(SDL_SCANCODE_ESCAPE));
    ticks(2);
    ASSERT_FALSE(watch_->watching());
    ASSERT_TRUE(reachScene(hivebreak::Scenes::MainMenu));
    ticks(3);
    engine::SceneObject* screen = engine().activeScene().find(replay::ReplaysScreen::kScreenPath, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    engine::SceneObject* main = engine().activeScene().find("Menu/Screens/Main", true);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->activeSelf());
}

// A watch that drifts from its recording ends at the decision with a warning, and the game
// goes on to the mission list as after any watch.
TEST_F(WatchFixture, AWatchThatDriftsEndsQuietly) {
    hivebreak::EndPanel* panel = playToPanel("Mayan/01", "Mayan01.txt");
    ASSERT_TRUE(panel && kept());
    replay::ReplayFile drifting = *kept();
    drifting.randomState[0] ^= 1;
    const auto store = storeContents();
    ASSERT_TRUE(watch_->begin(drifting, 0, panel->menuScenes()));
    const Outcome out = watchToEnd();
    EXPECT_TRUE(out.finished);
    EXPECT_FALSE(out.matched);
    EXPECT_TRUE(log.contains("the replay did not play as recorded: " + out.mismatch, engine::LogLevel::Warning));
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(storeContents(), store);
    EXPECT_TRUE(reachScene(hivebreak::Scenes::MayanSelection));
}

// A practice run is watched as practice (its timer up, nothing spent), to the same decision.
class PracticeWatch : public WatchFixture, public ::testing::WithParamInterface<bool> {};

// Slowed or not, at the speed it was played.
TEST_P(PracticeWatch, PlaysAsPractice) {
    if (GetParam()) hivebreak::access::Accessibility::set(hivebreak::access::Accessibility::Setting::SlowPractice, true);
    hivebreak::EndPanel* panel = playToPanel("Mayan/01", "Mayan01.txt", true, true);
    ASSERT_TRUE(panel && panel->replayKept());
    const auto store = storeContents();
    pressByKeys(0);
    ASSERT_TRUE(watch_->watching());
    bool practice = false;
    const Outcome out = watchToEnd([&] {
        const ChallengeManager* m = ChallengeManager::find();
        practice = practice || (m && m->isPractice && watch_->playback() && watch_->playback()->missionFrame() >= 0);
    });
    EXPECT_TRUE(practice);
    EXPECT_TRUE(out.finished);
    EXPECT_TRUE(out.matched) << out.mismatch;
    EXPECT_EQ(storeContents(), store);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PracticeWatch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Slowed") : std::string("FullSpeed"); });

// What ends a watch: Escape, a pad's Start or B, a mouse button or a finger going down; not
// the game's keys, a pad's other buttons or a key let go.
TEST(ReplayWatchStops, OnEscapeStartBackAClickOrATouch) {
    auto pad = [](Uint32 type, SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = static_cast<Uint8>(b);
        return e;
    };
    auto of = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    SDL_Event escapeUp = keyDown(SDL_SCANCODE_ESCAPE);
    escapeUp.type = SDL_KEYUP;
    const struct {
        const char* what;
        SDL_Event event;
        bool stops;
    } cases[] = {
        {"Escape", keyDown(SDL_SCANCODE_ESCAPE), true},
        {"Start", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), true},
        {"B", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), true},
        {"a click", of(SDL_MOUSEBUTTONDOWN), true},
        {"a touch", of(SDL_FINGERDOWN), true},
        {"Left", keyDown(SDL_SCANCODE_LEFT), false},
        {"Enter", keyDown(SDL_SCANCODE_RETURN), false},
        {"pad A", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), false},
        {"Start let go", pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START), false},
        {"Escape let go", escapeUp, false},
        {"the mouse moving", of(SDL_MOUSEMOTION), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplayWatch::stopsWatch(c.event), c.stops) << c.what;
}

// Notes each drawn frame: the mission's frame then and whether the cover was up.
class DrawProbe : public engine::System {
public:
    struct Drawn {
        std::int64_t frame;
        bool covered;
    };
    std::vector<Drawn> drawn;
    void draw() override {
        const ReplayWatch* watch = ReplayWatch::find();
        const auto* p = watch ? watch->playback() : nullptr;
        if (!p || p->missionFrame() < 0) return;
        engine::SceneObject* cover = engine::Engine::instance().find("ReplayOverlay");
        cover = cover ? cover->find("Cover") : nullptr;
        drawn.push_back({p->missionFrame(), cover && cover->activeSelf()});
    }
};

// Notes whether the device is muted.
class MuteProbe : public engine::audio::NullAudioDevice {
public:
    explicit MuteProbe(bool& muted) : muted_(muted) {}
    void setMuted(bool muted) override { muted_ = muted; }

private:
    bool& muted_;
};

// The recap is run unseen and unheard from the start up to 5 s before the recorded end, then
// drawn frame by frame to the same decision; what a present draws meanwhile is the cover.
TEST_F(WatchFixture, TheLastFiveSecondsAreShownFromFiveSecondsBeforeTheEnd) {
    hivebreak::EndPanel* panel = playToPanel("Mayan/01", "Mayan01.txt");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(kept());
    const replay::ReplayFile recorded = *kept();
    const std::int64_t from = recorded.endFrame - 150; // 5 s at 1/30 s
    ASSERT_EQ(ReplayWatch::recapFrame(recorded), from);
    const auto store = storeContents();
    auto& probe = engine().addSystem(std::make_unique<DrawProbe>());
    engine().system<engine::render::Renderer>()->setDrawEachFrame(true); // the watch is looked at
    pressByKeys(1);
    ASSERT_TRUE(watch_);
    ReplayWatch& watch = *watch_;
    ASSERT_TRUE(watch.watching());
    EXPECT_EQ(watch.shownFrom(), from);
    bool muted = false;
    engine::audio::AudioSystem::instance().setDevice(std::make_unique<MuteProbe>(muted));
    // As the main loop runs it: a slice of unseen frames, then the presented one.
    Outcome out;
    int unseen = 0;
    bool mutedUnseen = true, heardShown = true;
    for (int f = 0; f < kMaxFrames && watch.watching(); ++f) {
        const std::size_t drawnBefore = probe.drawn.size();
        const int ran = engine().runUnseen(1.0f / 30.0f, ReplayWatch::kRewindSlice, INT_MAX);
        unseen += ran;
        EXPECT_EQ(probe.drawn.size(), drawnBefore) << "an unseen frame drew";
        if (ran > 0 && !muted) mutedUnseen = false;
        tick();
        if (const auto* p = watch.playback(); p && p->missionFrame() > from && muted) heardShown = false;
        if (const auto* p = watch.playback(); p && p->finished()) out = {true, p->matched(), p->mismatch()};
    }
    EXPECT_GT(unseen, 0);
    EXPECT_TRUE(mutedUnseen) << "the rewind is not heard";
    EXPECT_TRUE(heardShown) << "the shown part is";
    EXPECT_TRUE(out.finished);
    EXPECT_TRUE(out.matched) << out.mismatch;
    ASSERT_FALSE(probe.drawn.empty());
    std::size_t shown = 0;
    while (shown < probe.drawn.size() && probe.drawn[shown].covered) ++shown;
    ASSERT_LT(shown, probe.drawn.size());
    EXPECT_EQ(probe.drawn[shown].frame, from) << "the first frame shown";
    for (std::size_t i = 0; i < shown; ++i) EXPECT_LT(probe.drawn[i].frame, from);
    // From there on every frame is drawn, uncovered, up to the decision.
    for (std::size_t i = shown; i < probe.drawn.size(); ++i) {
        EXPECT_EQ(probe.drawn[i].frame, from + static_cast<std::int64_t>(i - shown)) << i;
        EXPECT_FALSE(probe.drawn[i].covered) << i;
    }
    EXPECT_GE(probe.drawn.back().frame, recorded.endFrame);
    EXPECT_FALSE(engine().unseenFramesAsked());
    EXPECT_EQ(storeContents(), store);
    ASSERT_TRUE(reachScene(hivebreak::Scenes::MayanSelection));
}

// The replay controls a panel offers: both after a death, "Watch replay" after a win, none
// where no replay was kept.
struct Offer {
    const char* level;
    const char* script;
    bool recorder;
    bool watch, recap;
    friend void PrintTo(const Offer& o, std::ostream* os) { *os << o.level << (o.recorder ? "" : " unrecorded"); }
};
class PanelOffer : public WatchFixture, public ::testing::WithParamInterface<Offer> {};

TEST_P(PanelOffer, ShowsTheReplayControlsThereIsAReplayFor) {
    const Offer& c = GetParam();
    hivebreak::EndPanel* panel = playToPanel(c.level, c.script, c.recorder);
    ASSERT_TRUE(panel);
    EXPECT_EQ(shown("WatchButton"), c.watch);
    EXPECT_EQ(shown("RecapButton"), c.recap);
    EXPECT_EQ(panel->replayKept(), c.watch);
}

INSTANTIATE_TEST_SUITE_P(EndPanels, PanelOffer,
                         ::testing::Values(Offer{"Mayan/01", "Mayan01.txt", true, true, true},
                                           Offer{"Mayan/04", "Mayan04.txt", true, true, false},
                                           Offer{"Mayan/01", "Mayan01.txt", false, false, false}),
                         [](const auto& info) {
                             return std::string(info.param.script).substr(0, 7) + (info.param.recorder ? "" : "Unrecorded");
                         });

} // namespace
} // namespace hbtest
