/*
 * Works the real options screen with simulated clicks, keys and pad buttons, and checks each
 * result in three places: the text or toggle on the screen, the preference store, and the live
 * object that the option controls. openOptions() and clickOn() take the engine as an argument, so
 * the fixture tests and the restart tests share them. The language tests run the start-up chooser
 * by itself, and the restart tests start the game twice on one data folder to see what comes back.
 * The store, the input and the pad bindings are reached through shared instances.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL_gamecontroller.h>

#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "controls/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/ChangeLanguage.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"
#include "progress/Settings.h"
#include "services/RunningPlatform.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using platform::GameAction;
using platform::PreferenceStore;

// The real options screen, open, in a canvas with the keyboard-and-mouse module (as the main
// menu places it), after the start-up defaults were written.
engine::SceneObject* openOptions(engine::Engine& e) {
    // Runs before the screen is built, so that the screen finds a value for each option. Values
    // already stored survive it: a test that stores Moonwalk as 0 first still sees that toggle
    // off.
    hivebreak::Settings::LoadSettings();
    auto t = hbtest::templateFromJson(e, R"({"name": "Menu", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Events", "components": [{"type": "EventSystem"}, {"type": "KeyboardMouseInputModule"}]},
        {"template": "Prefabs/Menus/Options", "active": true}]})");
    // A template that fails to load gives null, which callers check before they use the screen.
    if (!t) return nullptr;
    engine::SceneObject* options = e.instantiate(*t).find("Options");
    e.tick(1.0f / 30.0f);
    return options;
}

// A mouse click on the middle of a control.
void clickOn(engine::Engine& e, engine::SceneObject& control) {
    engine::Rect r = control.getComponent<engine::ui::RectTransform>()->screenRect();
    // Moving, pressing and releasing each get a frame of their own, so the input module sees the
    // pointer arrive, then the button go down, then come up. The rectangle is read once at the
    // start, so the control must not move during the click.
    Input::instance().moveMouse({r.x + r.width / 2, r.y + r.height / 2});
    e.tick(1.0f / 30.0f);
    Input::instance().pressMouse(engine::input::MouseButton::Left);
    e.tick(1.0f / 30.0f);
    Input::instance().releaseMouse(engine::input::MouseButton::Left);
    e.tick(1.0f / 30.0f);
}

class OptionsScreen : public hbtest::GameFixture {
protected:
    void open() {
        options = openOptions(engine());
        ASSERT_TRUE(options);
    }
    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* o = options->find(path);
        EXPECT_TRUE(o) << path;
        // A wrong path is recorded as a failure, and the screen itself stands in for the missing
        // object, so the test can go on without a null reference.
        return o ? *o : *options;
    }
    void click(const std::string& path) { clickOn(engine(), at(path)); }
    void tap(Key k) {
        Input::instance().tapKey(k);
        tick();
    }
    bool isOn(const std::string& toggle) { return at(toggle).getComponent<engine::ui::Toggle>()->isOn; }
    std::string text(const std::string& path) { return at(path).getComponent<engine::ui::Text>()->text; }
    PreferenceStore& store() { return PreferenceStore::instance(); }

    engine::SceneObject* options = nullptr;
};

TEST_F(OptionsScreen, EachToggleAppliesAndStoresAtOnceAndTheScreenShowsTheStore) {
    // The audio manager is placed before the screen opens, since the music toggle is checked
    // against its music source.
    engine::SceneObject* audio = spawn("Prefabs/Audio/AudioManager");
    ASSERT_TRUE(audio);
    // Stored before open(), so both the screen and the later saves have a value to keep that
    // differs from the default.
    store().setInt(hivebreak::Settings::moonwalk, 0);
    store().setInt(hivebreak::Settings::EP, 0); // no toggle on the desktop, but kept as stored
    open();
    EXPECT_FALSE(at("Game/EveryPlayToggle").activeSelf()) << "no screen recording on the desktop";
    EXPECT_FALSE(isOn("Game/MoonwalkToggle"));
    EXPECT_TRUE(isOn("Game/MusicToggle"));

    click("Game/MusicToggle");
    EXPECT_FALSE(isOn("Game/MusicToggle"));
    EXPECT_EQ(store().getInt("Music"), 0);
    engine::audio::AudioSource* music = hivebreak::AudioManager::instance()->musicSource();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->volume(), 0.0f) << "silent at once";
    EXPECT_TRUE(music->isPaused());
    // Saving after one change keeps every other option as it was stored.
    EXPECT_EQ(store().getInt("ScanLines"), 1);
    EXPECT_EQ(store().getInt("Moonwalk"), 0);
    EXPECT_EQ(store().getInt("EveryPlay"), 0);

    const struct { const char* toggle; const char* key; } rows[] = {
        {"Game/SoundFXToggle", "SFX"}, {"Game/ScreenshakeToggle", "Screenshake"},
        {"Game/MoonwalkToggle", "Moonwalk"}, {"Game/ScanLinesToggle", "ScanLines"}};
    for (const auto& r : rows) {
        // The expected value is worked out from the stored one, because the rows do not all start
        // alike: Moonwalk goes from 0 to 1, ScanLines from 1 to 0.
        int before = store().getInt(r.key);
        click(r.toggle);
        EXPECT_EQ(store().getInt(r.key), 1 - before) << r.toggle;
    }
    // The second click on the same toggle must undo both effects of the first, the zero volume and
    // the pause.
    click("Game/MusicToggle");
    EXPECT_EQ(music->volume(), 1.0f);
    EXPECT_FALSE(music->isPaused());
    // An error of this kind would mean that a control called a method on an object lacking the
    // component for it.
    EXPECT_FALSE(log.contains("no component on", engine::LogLevel::Error));
}

TEST_F(OptionsScreen, APhoneShowsScreenRecordingAndNoWindowControls) {
    // The override has to exist before open(), as the screen picks its rows for the platform when
    // it opens. It is a local object, so it lasts until the test ends.
    hivebreak::RunningPlatform::Override phone(hivebreak::RunningPlatform::OS::Android);
    open();
    EXPECT_TRUE(at("Game/EveryPlayToggle").activeSelf());
    EXPECT_FALSE(at("Game/FullScreenToggle").activeSelf());
    EXPECT_FALSE(at("Game/ScaleButton").activeSelf());
    click("Game/EveryPlayToggle");
    EXPECT_EQ(store().getInt("EveryPlay"), 0);
    // The column closes up: the language row sits right below the recording row.
    tick();
    engine::Rect recording = at("Game/EveryPlayToggle").getComponent<engine::ui::RectTransform>()->screenRect();
    engine::Rect language = at("Game/LanguageButton").getComponent<engine::ui::RectTransform>()->screenRect();
    // y grows upwards here, so the language row's top edge (yMax) must lie 4 units below the
    // recording row's bottom edge (y). The half unit allows for rounding.
    EXPECT_NEAR(language.yMax(), recording.y - 4.0f, 0.5f);
}

TEST_F(OptionsScreen, ARebindWaitsForTheNextKeyMarksASharedKeyAndResetRestoresTheShippedKeys) {
    open();
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    click("Controls/FireKey");
    EXPECT_TRUE(at("RebindWait").activeSelf());
    // While the wait is on, Escape is taken as cancel, so it neither becomes the new key nor
    // reaches the screen's own way back.
    tap(Key::Escape);
    EXPECT_FALSE(at("RebindWait").activeSelf()) << "Escape cancels the wait";
    EXPECT_TRUE(options->activeSelf()) << "and does not leave the screen";
    click("Controls/FireKey");
    click("RebindWait");
    EXPECT_FALSE(at("RebindWait").activeSelf()) << "a tap on the notice cancels too";
    EXPECT_EQ(pads.bindings(), platform::InputBindings::defaults());

    // Fire on Up, which also jumps: both rows say so, and a note tells why.
    click("Controls/FireKey");
    tap(Key::Up);
    tick();
    // The new key replaces the action's whole list instead of joining it, so Up is the one key
    // left for Fire.
    EXPECT_EQ(pads.bindings().keys(GameAction::Fire), std::vector<Key>{Key::Up});
    EXPECT_EQ(store().getInt("Key.Fire"), static_cast<int>(Key::Up));
    EXPECT_EQ(text("Controls/FireKey/Value"), "! Up");
    // rfind with position 0 can match at the start alone, so this tests for the "! " prefix
    // without fixing the rest of the text, which may list several keys. The Pause row shares no
    // key and must lack the prefix.
    EXPECT_EQ(text("Controls/JumpKey/Value").rfind("! ", 0), 0u) << text("Controls/JumpKey/Value");
    EXPECT_EQ(text("Controls/PauseKey/Value").rfind("! ", 0), std::string::npos);
    EXPECT_TRUE(at("Controls/ClashNote").activeSelf());

    click("Controls/ResetButton");
    EXPECT_EQ(pads.bindings(), platform::InputBindings::defaults());
    // Reset removes the stored key instead of writing the default over it, so a later start finds
    // no choice of the player's.
    EXPECT_FALSE(store().hasKey("Key.Fire"));
    EXPECT_EQ(text("Controls/FireKey/Value"), "X");
    EXPECT_FALSE(at("Controls/ClashNote").activeSelf());
}

TEST_F(OptionsScreen, APadRowTakesThePadsNextButton) {
    open();
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test Pad");
    tick();
    click("Controls/JumpPad");
    // The row waits for a pad button, so the V must leave the wait open and the binding alone.
    tap(Key::V); // a key is not a pad button
    EXPECT_TRUE(at("RebindWait").activeSelf());
    pads.setVirtualPadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    tick();
    // The button is released again after its frame, so it is not still held when the results are
    // read.
    pads.setVirtualPadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    tick();
    EXPECT_FALSE(at("RebindWait").activeSelf());
    EXPECT_EQ(pads.bindings().padButton(GameAction::Jump), SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(store().getInt("Pad.Jump"), SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(text("Controls/JumpPad/Value"), "RB");
}

TEST_F(OptionsScreen, EraseAsksFirstAndThenShowsTheFreshDefaults) {
    open();
    // A value that the defaults do not write: it must survive each "no" and be gone after the
    // "yes". Music and the jump key are changed as well, so the defaults seen at the end can come
    // from the erase alone.
    store().setInt("Alien", 1);
    click("Game/MusicToggle");
    click("Controls/JumpKey");
    tap(Key::V);
    click("Game/EraseButton");
    ASSERT_TRUE(at("EraseDialog").activeSelf());
    EXPECT_EQ(engine::ui::EventSystem::current()->selected(), &at("EraseDialog/Box/NoButton")) << "the safe answer first";
    EXPECT_EQ(store().getInt("Alien"), 1) << "nothing erased by asking";
    tap(Key::Escape);
    EXPECT_FALSE(at("EraseDialog").activeSelf());
    EXPECT_TRUE(options->activeSelf()) << "Escape answers the dialog, not the screen";
    click("Game/EraseButton");
    click("EraseDialog/Box/NoButton");
    EXPECT_EQ(store().getInt("Alien"), 1);

    click("Game/EraseButton");
    click("EraseDialog/Box/YesButton");
    EXPECT_FALSE(at("EraseDialog").activeSelf());
    EXPECT_FALSE(store().hasKey("Alien"));
    // Erasing does not leave the store empty: the defaults are written again at once, so Music is
    // back at 1 after the click that set it to 0.
    EXPECT_EQ(store().getInt("Music"), 1);
    EXPECT_EQ(store().getString("Character"), "Lillith");
    EXPECT_TRUE(isOn("Game/MusicToggle")) << "the screen shows the defaults";
    EXPECT_EQ(platform::GamepadInput::instance().bindings(), platform::InputBindings::defaults());
    EXPECT_EQ(text("Controls/JumpKey/Value"), "Up/W/Space/Z");
}

// The language chooser at start: what it picks from the store and the device, and the button.
class LanguageChoice : public hbtest::GameFixture {
protected:
    // A chooser's first frame, with the service seeing `deviceLocales`.
    hivebreak::ChangeLanguage& start(std::vector<std::string> deviceLocales) {
        EXPECT_FALSE(engine().system<platform::Localizer>()) << "the service is made here";
        // The service is added before the chooser is spawned, so the chooser's first frame already
        // works with the given locales and not with those of the machine running the test.
        engine().addSystem(std::make_unique<platform::Localizer>(std::filesystem::path(HB_SOURCE_ASSET_DIR) / "i18n",
                                                                 std::move(deviceLocales)));
        hivebreak::ChangeLanguage* chooser = spawn("Prefabs/Menus/LanguageAtStart")->getComponent<hivebreak::ChangeLanguage>();
        tick();
        return *chooser;
    }
    platform::Localizer& loc() { return platform::Localizer::instance(); }
};

TEST_F(LanguageChoice, TheStoredChoiceWinsOverTheDevice) {
    PreferenceStore::instance().setString("Language", "de");
    // The device asks for Japanese, so German can come from the store alone.
    hivebreak::ChangeLanguage& chooser = start({"ja-JP"});
    EXPECT_EQ(loc().loadedLanguage(), "de");
    EXPECT_EQ(loc().defaultLanguage(), "de");
    EXPECT_EQ(chooser.currentIndex, 4);
    EXPECT_TRUE(log.contains("language : de"));
}

TEST_F(LanguageChoice, WithoutAStoredChoiceTheDevicesLanguageIsChosenAndStored) {
    // The region is dropped to find a match: "pt-BR" has no entry of its own and gives "pt".
    hivebreak::ChangeLanguage& chooser = start({"pt-BR"});
    EXPECT_EQ(loc().loadedLanguage(), "pt");
    EXPECT_EQ(PreferenceStore::instance().getString("Language"), "pt");
    EXPECT_EQ(chooser.currentIndex, 2);
}

TEST_F(LanguageChoice, AnUnsupportedDeviceGivesAmericanEnglish) {
    // Neither locale may match: "zh-CN" must not be taken for the game's "zh-CHT", and "tlh" is
    // not among its languages.
    hivebreak::ChangeLanguage& chooser = start({"zh-CN", "tlh"});
    EXPECT_EQ(loc().loadedLanguage(), "en-US");
    EXPECT_EQ(PreferenceStore::instance().getString("Language"), "en-US");
    EXPECT_EQ(chooser.currentIndex, 0);
}

TEST_F(LanguageChoice, AStoredCodeTheGameNoLongerHasChangesNothing) {
    PreferenceStore::instance().setString("Language", "tlh");
    hivebreak::ChangeLanguage& chooser = start({"ja-JP"});
    EXPECT_EQ(loc().loadedLanguage(), "en-US") << "as the service loaded it, not the device's";
    // The unknown code stays in the store, and the device's Japanese is not used in its place.
    EXPECT_EQ(PreferenceStore::instance().getString("Language"), "tlh");
    EXPECT_EQ(chooser.currentIndex, 0);
}

TEST_F(LanguageChoice, TheEnvironmentNamesTheDevicesLanguage) {
    // What the operating system reports comes from the environment here.
    struct Env {
        const char* name;
        // Empty means that the variable was not set, which differs from set to an empty string and
        // is restored differently.
        std::optional<std::string> old;
    } saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}, {"LANGUAGE", {}}};
    // The values are copied into strings, since the pointer from getenv may stop being valid once
    // setenv or unsetenv runs.
    for (Env& v : saved)
        if (const char* s = std::getenv(v.name)) v.old = s;
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANGUAGE");
    spawn("Prefabs/Menus/LanguageAtStart");
    tick();
    EXPECT_EQ(loc().loadedLanguage(), "ja");
    // The environment belongs to the whole process, so it is put back for later tests. The check
    // above is an EXPECT, so a failure there still reaches this loop.
    for (const Env& v : saved)
        if (v.old) ::setenv(v.name, v.old->c_str(), 1);
        else ::unsetenv(v.name);
}

TEST_F(LanguageChoice, EachTextGetsItsLanguagesFontAndSize) {
    auto t = templateFrom(R"({"name": "Label", "components": [{"type": "Text", "fontSize": 16},
        {"type": "FontSelector", "russian": "ru-font", "japanese": "ja-font", "korean": "ko-font",
         "chinese": "zh-font", "defaultLanguage": "plain"}]})");
    ASSERT_TRUE(t);
    auto& text = *engine().instantiate(*t).getComponent<engine::ui::Text>();
    // Sizes follow from the element's own 16: 16 + 3 = 19, 16 + 4 = 20 and 16 - 1 = 15. The order
    // matters: "pt" comes after "ko", so sizing from the last result would give 20 - 1 = 19
    // instead of 15.
    const struct { const char* code; const char* font; int size; } rule[] = {
        {"ru", "ru-font", 19}, {"ja", "ja-font", 19}, {"zh-CHT", "zh-font", 20}, {"ko", "ko-font", 20},
        {"pt", "plain", 15}, {"en-US", "plain", 15}};
    for (const auto& r : rule) {
        ASSERT_TRUE(loc().setLanguage(r.code));
        EXPECT_EQ(text.font, r.font) << r.code;
        EXPECT_EQ(text.fontSize, r.size) << r.code << ": sized from the element's own size, not the last one";
    }
}

TEST_F(OptionsScreen, TheLanguageButtonCyclesWrapsAndEveryTextFollowsAtOnce) {
    // Starts on the last language, so a single click shows the step back to the first.
    PreferenceStore::instance().setString("Language", "zh-CHT");
    spawn("Prefabs/Menus/LanguageAtStart");
    open();
    platform::Localizer& loc = platform::Localizer::instance();
    ASSERT_EQ(loc.loadedLanguage(), "zh-CHT");
    EXPECT_EQ(text("Game/LanguageButton/Value"), loc.findLanguage("zh-CHT")->nativeName);
    EXPECT_EQ(text("Title"), "選項");
    click("Game/LanguageButton"); // the last language: back to the first
    EXPECT_EQ(loc.loadedLanguage(), "en-US");
    EXPECT_EQ(PreferenceStore::instance().getString("Language"), "en-US");
    EXPECT_EQ(text("Game/LanguageButton/Value"), "English");
    EXPECT_EQ(text("Title"), "Options");
    EXPECT_EQ(text("Game/MusicToggle/Label"), "Music");
    EXPECT_EQ(at("Game/LanguageButton/Value").getComponent<engine::ui::Text>()->fontSize, 15) << "the default font, one smaller";
    click("Game/LanguageButton");
    EXPECT_EQ(loc.loadedLanguage(), "es");
    EXPECT_EQ(text("Title"), "Opciones");
}

// One run of the game on a data folder: its store, then a headless engine with every subsystem.
struct GameRun {
    explicit GameRun(const std::filesystem::path& folder, const app::Options& cli = headless())
        : prefs(std::make_unique<PreferenceStore>(folder)) {
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        config.seed = 1234;
        engine = std::make_unique<engine::Engine>(config);
        auto installed = app::Subsystems::install(*engine, cli, folder);
        EXPECT_TRUE(installed.ok());
        // Stays null if the installation failed; the EXPECT above has then recorded the failure.
        renderer = installed.ok() ? installed.value() : nullptr;
    }
    static app::Options headless() {
        app::Options o;
        o.headless = true;
        return o;
    }
    PreferenceStore::Installation prefs;
    std::unique_ptr<engine::Engine> engine;
    engine::render::Renderer* renderer = nullptr;
};

// Builds on the plain test class and not on the game fixture, because each run here needs a store
// and an engine of its own. The folder is removed before the test as well as after it, in case an
// earlier run was cut short and left files.
class OptionsRestart : public ::testing::Test {
protected:
    OptionsRestart() { engine::Log::setEchoToStderr(false); }
    ~OptionsRestart() override { engine::Log::setEchoToStderr(true); }
    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // A folder of each test's own: ctest runs the tests side by side.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("options-restart-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(OptionsRestart, OptionsWindowAndControlsChosenOnTheScreenComeBackAtTheNextStart) {
    {
        // The block ends the first run, with its engine and store, before the second opens the
        // same folder, so the second can know the choices from the files alone.
        GameRun first(folder);
        engine::Engine& e = *first.engine;
        engine::SceneObject* options = openOptions(e);
        ASSERT_TRUE(options);
        clickOn(e, *options->find("Game/ScreenshakeToggle"));
        clickOn(e, *options->find("Game/FullScreenToggle"));
        clickOn(e, *options->find("Game/ScaleButton")); // headless the window has no size yet: 1x
        // The first click gave 1x, so this one gives 2x, the scale that the second run must start
        // with.
        clickOn(e, *options->find("Game/ScaleButton"));
        EXPECT_EQ(options->find("Game/ScaleButton/Value")->getComponent<engine::ui::Text>()->text, "2x");
        EXPECT_TRUE(first.renderer->windowSettings().fullscreen) << "applied at once";
        clickOn(e, *options->find("Controls/JumpKey"));
        Input::instance().tapKey(Key::C);
        e.tick(1.0f / 30.0f);
    }
    GameRun second(folder);
    EXPECT_EQ(PreferenceStore::instance().getInt("Screenshake"), 0);
    // Left untouched in the first run, so it must come back as the default beside the changed
    // options.
    EXPECT_EQ(PreferenceStore::instance().getInt("Music"), 1);
    EXPECT_TRUE(second.renderer->windowSettings().fullscreen);
    EXPECT_EQ(second.renderer->windowSettings().scale, 2);
    EXPECT_EQ(platform::GamepadInput::instance().bindings().keys(GameAction::Jump), std::vector<Key>{Key::C});

    // The screen of the new run shows what it read.
    engine::SceneObject* options = openOptions(*second.engine);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->find("Game/ScreenshakeToggle")->getComponent<engine::ui::Toggle>()->isOn);
    EXPECT_TRUE(options->find("Game/FullScreenToggle")->getComponent<engine::ui::Toggle>()->isOn);
    EXPECT_EQ(options->find("Controls/JumpKey/Value")->getComponent<engine::ui::Text>()->text, "C");
}

TEST_F(OptionsRestart, TheCommandLineWindowWinsForItsRunAndABadStoredValueIsIgnored) {
    {
        GameRun first(folder);
        PreferenceStore::instance().setInt("FullScreen", 1);
        PreferenceStore::instance().setInt("WindowScale", 3);
        PreferenceStore::instance().setInt("Key.Fire", 0); // not a key
        PreferenceStore::instance().setInt("Pad.Fire", 99); // not a pad button
        // Written out explicitly, as these values were set on the store directly and not through
        // the screen.
        PreferenceStore::instance().save();
    }
    app::Options cli = GameRun::headless();
    cli.scale = 1;
    GameRun second(folder, cli);
    // The command line names a scale, so its 1 wins over the stored 3. It says nothing about full
    // screen, so there the stored 1 applies.
    EXPECT_EQ(second.renderer->windowSettings().scale, 1);
    EXPECT_TRUE(second.renderer->windowSettings().fullscreen);
    EXPECT_EQ(PreferenceStore::instance().getInt("WindowScale"), 3) << "the command line is not stored";
    // The 0 and the 99 are both refused, so Fire keeps its default key and pad button, and the
    // other actions are not affected.
    EXPECT_EQ(platform::GamepadInput::instance().bindings(), platform::InputBindings::defaults());
}

} // namespace
