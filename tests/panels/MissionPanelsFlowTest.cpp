#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "engine/input/Input.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"
#include "panels/EndPanel.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"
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
    engine::anim::Animator* animatorAt(const std::string& path) { return ui->find(path)->getComponent<engine::anim::Animator>(); }

    engine::SceneObject* ui = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
    std::int64_t pad = 0;
};

TEST_F(MissionPanelsFlowTest, DeathInAMissionShowsTheEndPanelWithoutNextMission) {
    startLevel("Mayan/00");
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
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/00"));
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
    startLevel("Mayan/Endless");
    ASSERT_EQ(manager->selectedMode, hivebreak::ChallengeManager::LevelMode::Endless);
    EXPECT_EQ(ui->find("Panels/EndScreen/EndPanel"), nullptr);
    pressPad();
    manager->totalKills = 25; // over the stored jungle record of 20
    manager->setFailedLevelByKill();
    seconds(3.5f);
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("MayanEndlessHS", -1), 25);
    EXPECT_NE(ui->find("Panels/EndScreen/EndPanelEndless/StatsPanel/NewHighscore"), nullptr);
    EXPECT_TRUE(log.containsFragment("Score 25 for " + manager->AndroidLeaderboardId));
    EXPECT_TRUE(animatorAt("Panels/EndScreen/EndPanelEndless")->isPlaying("EndlessPanelSlideIn"));
}

} // namespace
