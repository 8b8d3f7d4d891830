#include <functional>

#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "engine/input/Input.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "hud/HUDScript.h"
#include "mission/ChallengeManager.h"
#include "panels/EndPanel.h"
#include "platform/GamepadInput.h"
#include "platform/InputBindings.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "services/RecordingServices.h"
#include "services/RunningPlatform.h"

namespace {

// The interface with a real level made after it, as the mission scene makes them, driven by
// a pad: the brief, the start, a death and the end panel.
class MissionPanelsFlowTest : public hbtest::GameFixture {
protected:
    void startLevel(const std::string& level) {
        ui = spawn("Prefabs/Mission/Interface");
        engine::SceneObject* map = spawn("Prefabs/Levels/" + level);
        ASSERT_NE(map, nullptr);
        manager = map->getComponent<hivebreak::ChallengeManager>();
        pad = platform::GamepadInput::instance().attachVirtualPad("Test pad");
        ticks(3);
    }
    void pressPad() {
        auto& pads = platform::GamepadInput::instance();
        pads.setVirtualButton(pad, platform::PadButton::Action1, true);
        tick();
        pads.setVirtualButton(pad, platform::PadButton::Action1, false);
        tick();
    }
    // The whole mission scene, as the game starts it, past its brief.
    void launchAndStart(const std::string& level) {
        ASSERT_TRUE(app::MissionLauncher::start(level));
        seconds(1.5f);
        manager = hivebreak::ChallengeManager::find();
        ASSERT_NE(manager, nullptr);
        pad = platform::GamepadInput::instance().attachVirtualPad("Test pad");
        tick();
        pressPad();
        ASSERT_TRUE(manager->isGamePlaying);
    }
    engine::anim::Animator* animatorAt(const std::string& path) { return ui->find(path)->getComponent<engine::anim::Animator>(); }

    engine::SceneObject* ui = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
    std::int64_t pad = 0;
};

TEST_F(MissionPanelsFlowTest, DeathInAMissionShowsTheEndPanelWithoutNextMission) {
    startLevel("Mayan/04");
    EXPECT_TRUE(ui->find("Panels/PanelBrief")->activeSelf());
    EXPECT_FALSE(ui->find("Panels/PausePanel")->activeSelf()) << "the manager keeps the pause panel off";
    EXPECT_EQ(manager->panel.get(), ui->find("Panels/EndScreen/EndPanel")->getComponent<hivebreak::EndPanel>());

    pressPad();
    EXPECT_TRUE(manager->isGamePlaying);
    seconds(1.0f);
    EXPECT_FALSE(ui->find("Panels/PanelBrief")->activeSelf()) << "the brief leaves after the start";

    manager->setFailedLevelByKill();
    EXPECT_NE(ui->find("Panels/EndScreen/EndMessage/EndText")->getComponent<engine::ui::Text>()->text, "");
    seconds(2.9f);
    EXPECT_FALSE(animatorAt("Panels/EndScreen/EndPanel")->isPlaying("EndPanelSlideIn"));
    seconds(0.2f);
    EXPECT_TRUE(animatorAt("Panels/EndScreen/EndPanel")->isPlaying("EndPanelSlideIn")) << "3 s after the decision";
    seconds(0.5f);
    engine::SceneObject* row = ui->find("Panels/EndScreen/EndPanel/ButtonsPanel");
    ASSERT_TRUE(row->activeSelf());
    EXPECT_FALSE(row->find("NextLevel")->activeSelf());
    EXPECT_FLOAT_EQ(row->getComponent<engine::ui::HorizontalLayoutGroup>()->spacing, 120.0f);
    EXPECT_TRUE(animatorAt("Panels/EndScreen/EndMessage")->isPlaying("EndMessageVictorySlideIn"))
        << "the result banner comes in with the panel when no character is left to bring it";
}

TEST_F(MissionPanelsFlowTest, EnterStartsTheMissionWithoutPausingItAndThenPauses) {
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/04"));
    seconds(1.5f);
    manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->isGamePlaying) << "the brief waits for a button";
    auto& in = engine::input::Input::instance();
    in.tapKey(engine::input::Key::Enter); // "any button", and the pause key too
    seconds(0.5f);
    EXPECT_TRUE(manager->isGamePlaying);
    EXPECT_FALSE(manager->isGamePaused) << "the starting press does not also pause";
    in.tapKey(engine::input::Key::Enter);
    seconds(0.5f);
    EXPECT_TRUE(manager->isGamePaused);
}

TEST_F(MissionPanelsFlowTest, EndlessRecordIsStoredAndPostedToTheJungleBoard) {
    hivebreak::RunningPlatform::Override android(hivebreak::RunningPlatform::OS::Android);
    hbtest::InstalledGameServices services;
    hivebreak::LocalRecords::Installation records(std::make_unique<hivebreak::LocalRecords>());
    startLevel("Mayan/Endless");
    ASSERT_EQ(manager->selectedMode, hivebreak::ChallengeManager::LevelMode::Endless);
    EXPECT_EQ(ui->find("Panels/EndScreen/EndPanel"), nullptr);
    pressPad();
    manager->totalKills = 25; // over the stored jungle record of 20
    manager->setFailedLevelByKill();
    seconds(3.5f);
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("MayanEndlessHS", -1), 25);
    EXPECT_NE(ui->find("Panels/EndScreen/EndPanelEndless/StatsPanel/NewHighscore"), nullptr);
    ASSERT_FALSE(services->calls.empty());
    EXPECT_EQ(services->calls.back().op, "score");
    EXPECT_EQ(services->calls.back().id, "JungleEndless");
    EXPECT_EQ(services->calls.back().value, 25);
    EXPECT_TRUE(records.object().board("JungleEndless").empty()) << "the phone's board is the service's";
    EXPECT_TRUE(animatorAt("Panels/EndScreen/EndPanelEndless")->isPlaying("EndlessPanelSlideIn"));
}

// The desktop sends nothing and keeps the run on its own board, once.
TEST_F(MissionPanelsFlowTest, EndlessRunGoesOnTheDesktopBoard) {
    hbtest::InstalledGameServices services;
    hivebreak::LocalRecords::Installation records(std::make_unique<hivebreak::LocalRecords>());
    platform::PreferenceStore::instance().setString("Character", "Robot");
    startLevel("Mayan/Endless");
    pressPad();
    seconds(2.0f);
    manager->totalKills = 7;
    manager->setFailedLevelByKill();
    seconds(3.5f);
    EXPECT_TRUE(services->calls.empty());
    const auto& board = records.object().board("JungleEndless");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].kills, 7);
    EXPECT_EQ(board[0].character, "Robot");
    EXPECT_NEAR(board[0].time, manager->runTime(), 1e-4);
    EXPECT_GT(board[0].time, 1.0f);
    EXPECT_EQ(board[0].date, hivebreak::LocalRecords::today());
    // The end panel tells the run's place on the board.
    engine::SceneObject* place = ui->find("Panels/EndScreen/EndPanelEndless/StatsPanel/BoardPlace");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getComponent<engine::ui::Text>()->text, "No. 1 on this world's board");
}

// A run behind ten better ones is told it did not make the board.
TEST_F(MissionPanelsFlowTest, AnEndlessRunOffTheBoardIsToldSo) {
    hivebreak::LocalRecords::Installation records(std::make_unique<hivebreak::LocalRecords>());
    for (int i = 0; i < 10; ++i) records.object().post("JungleEndless", {50 + i, 60.0f, "Lillith", "2026-12-01"});
    startLevel("Mayan/Endless");
    pressPad();
    seconds(2.0f);
    manager->totalKills = 8;
    manager->setFailedLevelByKill();
    seconds(3.5f);
    engine::SceneObject* place = ui->find("Panels/EndScreen/EndPanelEndless/StatsPanel/BoardPlace");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getComponent<engine::ui::Text>()->text, "Not in this world's top ten");
}

// Escape and P close the pause panel as they open it, and the pad's Start does the same; the
// press that opens it does not also close it.
TEST_F(MissionPanelsFlowTest, ThePauseKeysAlsoResume) {
    launchAndStart("Mayan/04");
    auto& in = engine::input::Input::instance();
    auto& pads = platform::GamepadInput::instance();
    auto padTap = [&](platform::PadButton b) {
        pads.setVirtualButton(pad, b, true);
        tick();
        pads.setVirtualButton(pad, b, false);
    };
    struct Case {
        const char* name;
        std::function<void()> open, close;
    };
    const Case cases[] = {
        {"Escape", [&] { in.tapKey(engine::input::Key::Escape); }, [&] { in.tapKey(engine::input::Key::Escape); }},
        {"P", [&] { in.tapKey(engine::input::Key::P); }, [&] { in.tapKey(engine::input::Key::P); }},
        {"Start", [&] { padTap(platform::PadButton::Menu); }, [&] { padTap(platform::PadButton::Menu); }},
        {"Start, then east", [&] { padTap(platform::PadButton::Menu); }, [&] { padTap(platform::PadButton::Action2); }},
    };
    log.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ticks(3);
        ASSERT_TRUE(manager->isGamePaused) << "opens";
        EXPECT_EQ(engine().time().timeScale(), 0.0f);
        c.close();
        ticks(3);
        EXPECT_FALSE(manager->isGamePaused) << "and closes";
        EXPECT_TRUE(manager->isGamePlaying);
        EXPECT_EQ(engine().time().timeScale(), 1.0f);
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The player went to another window: the mission pauses and waits for them; in the brief and
// after the end there is nothing to pause.
TEST_F(MissionPanelsFlowTest, LosingTheWindowsFocusPausesUntilThePlayerResumes) {
    auto& in = engine::input::Input::instance();
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/04"));
    seconds(1.5f);
    in.loseFocus();
    ticks(2);
    ASSERT_NE(hivebreak::ChallengeManager::find(), nullptr);
    EXPECT_FALSE(hivebreak::ChallengeManager::find()->isGamePaused) << "the brief waits anyway";
    launchAndStart("Mayan/04");
    in.loseFocus();
    ticks(2);
    ASSERT_TRUE(manager->isGamePaused);
    seconds(3.0f);
    EXPECT_TRUE(manager->isGamePaused) << "stays paused";
    ASSERT_NE(manager->pausePanel.get(), nullptr);
    EXPECT_TRUE(manager->pausePanel->activeSelf());
    in.tapKey(engine::input::Key::Escape);
    ticks(2);
    EXPECT_TRUE(manager->isGamePlaying);
}

// The press that starts the mission from its brief is spent there: held on, it neither jumps
// nor fires, on the shipped keys and on keys the player bound instead (keys no pad button
// stands for, so only the bindings know them).
TEST_F(MissionPanelsFlowTest, TheStartingPressNeitherJumpsNorFires) {
    using engine::input::Key;
    struct Case {
        const char* name;
        Key jump, fire;
    };
    for (const Case& c : {Case{"shipped", Key::Space, Key::X}, Case{"rebound", static_cast<Key>(SDL_SCANCODE_B), static_cast<Key>(SDL_SCANCODE_N)}}) {
        SCOPED_TRACE(c.name);
        auto bindings = platform::InputBindings::defaults();
        bindings.setKey(platform::GameAction::Jump, c.jump);
        bindings.setKey(platform::GameAction::Fire, c.fire);
        platform::GamepadInput::instance().setBindings(bindings);
        ASSERT_TRUE(app::MissionLauncher::start("Mayan/04"));
        seconds(1.5f);
        manager = hivebreak::ChallengeManager::find();
        ASSERT_NE(manager, nullptr);
        auto& in = engine::input::Input::instance();
        in.pressKey(c.jump);
        in.pressKey(c.fire);
        tick();
        ASSERT_TRUE(manager->isGamePlaying);
        engine::SceneObject* player = engine().findWithTag("Player");
        ASSERT_NE(player, nullptr);
        seconds(1.5f); // the character lands from its entrance
        const float standing = player->transform().position().y;
        const int shots = manager->ammoUsed;
        seconds(0.5f);
        EXPECT_NEAR(player->transform().position().y, standing, 0.5f) << "no jump while the start press is held";
        EXPECT_EQ(manager->ammoUsed, shots) << "no shot either";
        in.releaseKey(c.jump);
        in.releaseKey(c.fire);
        tick();
        in.pressKey(c.jump);
        seconds(0.2f);
        EXPECT_GT(player->transform().position().y, standing + 2.0f) << "a new press jumps";
        in.releaseKey(c.jump);
        tick();
    }
}

TEST_F(MissionPanelsFlowTest, AnArrowStartsTheMissionFromItsBrief) {
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/04"));
    seconds(1.5f);
    manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    engine::input::Input::instance().tapKey(engine::input::Key::Right);
    ticks(2);
    EXPECT_TRUE(manager->isGamePlaying);
}

// The endless brief says what the run is for, with the score to beat.
TEST_F(MissionPanelsFlowTest, TheEndlessBriefNamesTheWavesAndTheHighScore) {
    platform::PreferenceStore::instance().setInt("MayanEndlessHS", 37);
    startLevel("Mayan/Endless");
    const std::string brief = ui->find("Panels/PanelBrief/BriefPanel/BriefText")->getComponent<engine::ui::Text>()->text;
    EXPECT_NE(brief.find("Fight the swarm"), std::string::npos) << brief;
    EXPECT_NE(brief.find("Beat the high score: 37 kills"), std::string::npos) << brief;
}

// An endless run's result is the moment of the death: the clock that runs on until the end
// panel and the kills that land after it change neither the rows nor the stored record.
TEST_F(MissionPanelsFlowTest, TheEndlessEndPanelShowsTheRunAsItEndedAtTheDeath) {
    startLevel("Mayan/Endless");
    pressPad();
    seconds(4.0f);
    manager->totalKills = 22; // over the stored jungle record of 20
    manager->setFailedLevelByKill();
    const std::string endedAt = hivebreak::HUDScript::convertToTime(manager->remainingTime);
    tick();
    manager->totalKills += 3; // a grenade still in the air
    seconds(3.5f);
    engine::SceneObject* rows = ui->find("Panels/EndScreen/EndPanelEndless/StatsPanel");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->find("TimeRow/Value")->getComponent<engine::ui::Text>()->text, endedAt);
    EXPECT_EQ(rows->find("KillsRow/Value")->getComponent<engine::ui::Text>()->text, hivebreak::HUDScript::formatCount(22));
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("MayanEndlessHS", -1), 22);
    EXPECT_NE(ui->find("Panels/EndScreen/EndMessage/EndText")->getComponent<engine::ui::Text>()->text.find(endedAt),
              std::string::npos);
}

} // namespace
