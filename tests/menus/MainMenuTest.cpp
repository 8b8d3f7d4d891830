/*
 * Drives the real main menu scene from the title to its screens, the other scenes and the quit
 * question, by mouse, touch, keyboard and a virtual pad. A test opens the scene, gets past the
 * title, feeds input and lets frames pass, then checks which objects are shown, which control is
 * selected and which scene is active. The order counts: a pad is attached a frame before the scene
 * opens, and the title may or may not appear depending on the scene the player comes from.
 * Quitting is read from the engine's request flag, so the test itself goes on running.
 */
#include <filesystem>
#include <functional>

#include "audio/AudioManager.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "flow/LoadingScreen.h"
#include "menus/MainMenuFixture.h"
#include "platform/GamepadInput.h"
#include "progress/DeploymentUtil.h"
#include "platform/Localizer.h"
#include "services/RunningPlatform.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using hivebreak::Scenes;
using platform::PadButton;
using platform::PadDirection;

// Adds the pad and the way past the title to the shared fixture, whose paths start at the scene's
// root.
class MainMenuTest : public hbtest::MainMenuFixture {
protected:
    platform::GamepadInput& pads() { return platform::GamepadInput::instance(); }
    // The button is down for one frame and up for two, which leaves the menu a frame to react
    // before the caller checks it.
    void padPress(std::int64_t pad, PadButton b) {
        pads().setVirtualButton(pad, b, true);
        tick();
        pads().setVirtualButton(pad, b, false);
        ticks(2);
    }
    // Every step has its own release frame, so `times` steps count as separate presses and not as
    // one direction held down.
    void padMove(std::int64_t pad, PadDirection d, int times = 1) {
        for (int i = 0; i < times; ++i) {
            pads().setVirtualDirection(pad, d, true);
            tick();
            pads().setVirtualDirection(pad, d, false);
            tick();
        }
    }
    // Past the title, which greets only a player who comes from the start-up.
    void toMenu() {
        // Space is sent only while the menu is not up yet, so it cannot land on one of the menu's
        // own buttons.
        if (!shown(kMain)) key(Key::Space, 3);
        // A fatal failure inside a helper leaves only the helper; the calling test goes on after
        // it.
        ASSERT_TRUE(shown(kMain));
    }
    // The path must name an object that exists and has a Text, since neither lookup is checked.
    std::string text(const std::string& path) { return at(path)->getComponent<engine::ui::Text>()->text; }
};

TEST_F(MainMenuTest, TheTitleWaitsForAnyButtonAndThenShowsTheMenu) {
    // Each entry is handed a function that runs one frame. The click and the tap need it between
    // down and up, while a tapped key is a single call.
    const std::pair<const char*, std::function<void(const std::function<void()>&)>> presses[] = {
        {"a key", [](const std::function<void()>&) { Input::instance().tapKey(Key::A); }},
        {"Enter", [](const std::function<void()>&) { Input::instance().tapKey(Key::Enter); }},
        {"a click", [](const std::function<void()>& frame) {
             Input::instance().moveMouse({100, 100});
             Input::instance().pressMouse(engine::input::MouseButton::Left);
             frame();
             Input::instance().releaseMouse(engine::input::MouseButton::Left);
         }},
        {"a tap", [](const std::function<void()>& frame) {
             Input::instance().touchDown(7, {500, 60});
             frame();
             Input::instance().touchUp(7);
         }},
    };
    for (const auto& [what, press] : presses) {
        // Loading the menu again from the menu brings the title back, so each kind of press starts
        // from the same place.
        openMenuScene();
        key(Key::F12); // the window's screenshot key does not count
        // Two seconds pass after the screenshot key, so the checks below rule out both that key
        // and a timer as a way past the title.
        seconds(2.0f);
        EXPECT_TRUE(shown("Menu/Screens/Title")) << what;
        EXPECT_FALSE(shown(kMain)) << what << ": nothing goes on by itself";
        EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu) << what << ": the menu starts no mission";
        press([this] { tick(); });
        ticks(3);
        EXPECT_TRUE(shown(kMain)) << what;
        EXPECT_FALSE(shown("Menu/Screens/Title")) << what;
        EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu) << what << ": the same press presses nothing";
        EXPECT_FALSE(shown(kQuestion)) << what;
    }
    auto* audio = hivebreak::AudioManager::instance();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->currentMusicClip().path(), "Music/MainMenu") << "the title song plays";
}

TEST_F(MainMenuTest, ThePadsSouthButtonGoesOnAndItsBackButtonAsksToQuit) {
    auto pad = pads().attachVirtualPad("Pad");
    tick();
    openMenuScene();
    padPress(pad, PadButton::Action2);
    EXPECT_TRUE(shown(kQuestion));
    EXPECT_EQ(selected(), "Menu/QuitDialog/Panel/No");
    padPress(pad, PadButton::Action1); // No
    EXPECT_FALSE(shown(kQuestion));
    EXPECT_TRUE(shown("Menu/Screens/Title")) << "answering the question does not also go on";
    padPress(pad, PadButton::Action1);
    EXPECT_TRUE(shown(kMain));
    EXPECT_EQ(selected(), std::string(kButtons) + "Play");
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
}

// Mouse only: every button of the main menu, on a fresh menu each.
TEST_F(MainMenuTest, EachButtonLeadsWhereItShould) {
    // A bare loading overlay, kept across scenes as the start-up scene's is.
    auto overlay = templateFrom(R"({"name": "Overlay", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"},
        {"type": "LoadingScreen"}]})");
    ASSERT_TRUE(overlay);
    // This has to come before the loop, which reaches the overlay through
    // LoadingScreen::instance() in every round, even for Story.
    engine().instantiate(*overlay);
    // The last field says whether the button goes through the loading overlay: three wait behind
    // it, while Story has to be the active scene right after the click.
    const struct { const char* button; int scene; bool throughOverlay; } toScenes[] = {
        {"Play", Scenes::SectorSelection, true}, {"Endless", Scenes::EndlessSectorSelection, true},
        {"Credits", Scenes::CreditsScene, true}, {"Story", 13, false}};
    for (const auto& [button, scene, throughOverlay] : toScenes) {
        openMenuScene();
        toMenu();
        // One side has to be a std::string, because two character pointers cannot be added.
        click(kButtons + std::string(button));
        if (throughOverlay) {
            EXPECT_TRUE(hivebreak::LoadingScreen::instance()->isShowing()) << button;
            // Still within the time the overlay holds the old scene; the new one then has 60
            // frames to become active.
            seconds(0.4f);
            EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu) << button << ": the overlay holds it";
            EXPECT_TRUE(untilScene(scene, 60)) << button << " reached " << engine().activeScene().buildIndex();
        } else {
            EXPECT_EQ(engine().activeScene().buildIndex(), scene) << button << ": at once";
        }
        // Where the stand-ins go on to, and the overlay's last second.
        for (int i = 0; i < 300 && (engine().scenes().isLoading() || hivebreak::LoadingScreen::instance()->isShowing()); ++i)
            tick();
    }
    // Ties the bare 13 in the table above to the scene of that name, so a change in the scene
    // order shows up here.
    EXPECT_EQ(engine().scenes().table().at(13).name, "Story");

    const std::pair<const char*, const char*> toScreens[] = {
        {"Characters", "Menu/Screens/CharacterSelection"}, {"Statistics", "Menu/Screens/Statistics"},
        {"Achievements", "Menu/Screens/Achievements"}, {"Replays", "Menu/Screens/Replays"},
        {"Options", "Menu/Screens/Options"}};
    openMenuScene();
    toMenu();
    // The menu is opened once for all five screens, so each round depends on the Escape of the
    // round before having led back to it.
    for (const auto& [button, screen] : toScreens) {
        click(kButtons + std::string(button));
        EXPECT_TRUE(shown(screen)) << button;
        EXPECT_FALSE(shown(kMain)) << button;
        key(Key::Escape);
        EXPECT_TRUE(shown(kMain)) << button << ": Escape goes back";
        EXPECT_FALSE(shown(screen)) << button;
        EXPECT_FALSE(shown(kQuestion)) << button << ": the screen took the Escape, not the menu";
    }
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
}

// The title greets the player once a run: back from the worlds the menu is up at once, with
// Play selected for the keys and the pad.
TEST_F(MainMenuTest, BackFromTheWorldsTheMenuIsUpAtOnce) {
    // Coming from another scene is what makes the difference here. toMenu() is not used, because
    // it would press a title away and hide the very thing being tested.
    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::SectorSelection).ok());
    ticks(2);
    openMenuScene();
    ticks(2);
    EXPECT_TRUE(shown(kMain));
    EXPECT_FALSE(shown("Menu/Screens/Title"));
    EXPECT_EQ(selected(), std::string(kButtons) + "Play");
}

TEST_F(MainMenuTest, EscapeAsksWhetherToQuitNoStaysYesQuits) {
    openMenuScene();
    key(Key::Escape);
    EXPECT_TRUE(shown(kQuestion)) << "Escape on the title asks too";
    EXPECT_TRUE(shown("Menu/Screens/Title"));
    // The title must still be there after the answer, so toMenu() below has a real title to pass.
    key(Key::Escape);
    EXPECT_FALSE(shown(kQuestion)) << "Escape on the question is No";
    toMenu();

    key(Key::Escape);
    EXPECT_TRUE(shown(kQuestion));
    EXPECT_EQ(selected(), "Menu/QuitDialog/Panel/No") << "No first: a second Escape or Enter does no harm";
    EXPECT_EQ(text("Menu/QuitDialog/Panel/Question"), "Leave the hive for now?");
    click("Menu/QuitDialog/Panel/No");
    EXPECT_FALSE(shown(kQuestion));
    EXPECT_TRUE(shown(kMain));
    EXPECT_FALSE(engine().quitRequested());

    click(kButtons + std::string("Quit"));
    EXPECT_TRUE(shown(kQuestion)) << "the Quit button asks the same question";
    click(kButtons + std::string("Play")); // under the question's shade
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
    // The active scene alone would not settle it, since a load under way leaves the menu active
    // for a while; that is why both are checked.
    EXPECT_FALSE(engine().scenes().isLoading()) << "the question covers the menu";
    // Yes comes last because it raises the quit request, which was checked to be false after No.
    click("Menu/QuitDialog/Panel/Yes");
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MainMenuTest, QuitIsOnlyOnDesktop) {
    openMenuScene();
    toMenu();
    EXPECT_TRUE(shown(kButtons + std::string("Quit")));
    // The override lives until the end of the test, and the menu is opened again after it is made,
    // so the second opening takes place as on a phone.
    hivebreak::RunningPlatform::Override phone(hivebreak::RunningPlatform::OS::Android);
    openMenuScene();
    toMenu();
    engine::SceneObject* quit = at(kMain)->find("Buttons/Quit");
    ASSERT_TRUE(quit);
    // activeSelf looks at the button alone, so this shows that Quit itself is switched off and not
    // merely hidden under a parent. Credits still being shown confirms that the rest of the column
    // is up.
    EXPECT_FALSE(quit->activeSelf());
    EXPECT_TRUE(shown(kButtons + std::string("Credits")));
    key(Key::Escape);
    EXPECT_TRUE(shown(kQuestion)) << "the phone's back key still asks";
}

TEST_F(MainMenuTest, APadAloneWalksTheMenu) {
    auto pad = pads().attachVirtualPad("Pad");
    tick();
    openMenuScene();
    padPress(pad, PadButton::Action1);
    ASSERT_TRUE(shown(kMain));
    padMove(pad, PadDirection::Down, 2);
    EXPECT_EQ(selected(), std::string(kButtons) + "Characters");
    padPress(pad, PadButton::Action1);
    EXPECT_TRUE(shown("Menu/Screens/CharacterSelection"));
    padPress(pad, PadButton::Action2);
    EXPECT_TRUE(shown(kMain));
    EXPECT_EQ(selected(), std::string(kButtons) + "Characters") << "back where the player was";
    // Characters is two steps below Play, and seven more make nine down to Quit, which matches the
    // nine steps Up further on. Adding or moving a button in the column changes these counts.
    padMove(pad, PadDirection::Down, 7);
    EXPECT_EQ(selected(), std::string(kButtons) + "Quit");
    padPress(pad, PadButton::Action1);
    EXPECT_TRUE(shown(kQuestion));
    padMove(pad, PadDirection::Down);
    EXPECT_EQ(selected(), "Menu/QuitDialog/Panel/No") << "the question keeps the selection";
    padMove(pad, PadDirection::Left);
    EXPECT_EQ(selected(), "Menu/QuitDialog/Panel/Yes");
    // The selection stands on Yes, yet the back button still answers No; the check at the end of
    // the test confirms that no quit was requested.
    padPress(pad, PadButton::Action2);
    EXPECT_FALSE(shown(kQuestion));
    EXPECT_EQ(selected(), std::string(kButtons) + "Quit");
    padMove(pad, PadDirection::Up, 9);
    EXPECT_EQ(selected(), std::string(kButtons) + "Play");
    padPress(pad, PadButton::Action1);
    EXPECT_TRUE(untilScene(Scenes::SectorSelection, 90));
    EXPECT_FALSE(engine().quitRequested());
}

// The keyboard alone: arrows, Enter and Escape, with no pad attached.
TEST_F(MainMenuTest, TheKeyboardAloneWalksTheMenu) {
    openMenuScene();
    key(Key::Enter, 3);
    ASSERT_TRUE(shown(kMain));
    for (int i = 0; i < 6; ++i) key(Key::Down);
    EXPECT_EQ(selected(), std::string(kButtons) + "Options");
    key(Key::Enter);
    EXPECT_TRUE(shown("Menu/Screens/Options"));
    key(Key::Escape);
    EXPECT_TRUE(shown(kMain));
    key(Key::Escape);
    EXPECT_TRUE(shown(kQuestion));
    key(Key::Enter);
    EXPECT_FALSE(shown(kQuestion)) << "Enter on No";
    EXPECT_FALSE(engine().quitRequested());
    // Options is six steps below Play, so six steps Up lead back once the question has returned
    // the selection to the menu.
    for (int i = 0; i < 6; ++i) key(Key::Up);
    EXPECT_EQ(selected(), std::string(kButtons) + "Play");
    key(Key::Enter);
    EXPECT_TRUE(untilScene(Scenes::SectorSelection, 90));
}

TEST_F(MainMenuTest, TheMenuCountsTheDeploymentsLeft) {
    openMenuScene();
    toMenu();
    const std::string counter = std::string(kMain) + "/Deployments";
    EXPECT_EQ(text(counter), "Deployments: 15") << "a fresh install's";
    hivebreak::DeploymentUtil::instance()->addDeployments(3);
    // No frame passes between the change and this check, so the label has to be updated within the
    // call itself: 15 + 3 = 18. The same holds for the change of language below, which keeps the
    // count.
    EXPECT_EQ(text(counter), "Deployments: 18");
    ASSERT_TRUE(platform::Localizer::instance().setLanguage("de"));
    EXPECT_EQ(text(counter), "Einsätze: 18");
}

// Pictures of the title, the menu and the question (in the temporary folder, to look at), drawn
// without a warning or an error.
TEST_F(MainMenuTest, TheTitleTheMenuAndTheQuestionDrawCleanly) {
    auto dir = std::filesystem::temp_directory_path() / "hb-screenshots";
    // Does nothing when the folder is already there, so repeated runs write to the same three file
    // names.
    std::filesystem::create_directories(dir);
    openMenuScene();
    seconds(1.0f);
    EXPECT_TRUE(engine::render::Screenshot::capture(dir / "Title.png").ok());
    toMenu();
    seconds(1.0f);
    EXPECT_TRUE(engine::render::Screenshot::capture(dir / "MainMenu.png").ok());
    key(Key::Escape);
    EXPECT_TRUE(engine::render::Screenshot::capture(dir / "QuitQuestion.png").ok());
    // The log is not cleared before the pictures, so a warning from opening the scene or from the
    // key presses fails the test as well.
    for (const auto& line : log.lines())
        EXPECT_TRUE(line.level != engine::LogLevel::Error && line.level != engine::LogLevel::Warning) << line.text;
}

} // namespace
