/*
 * Opens the menu scenes from the scene table, drives their buttons and checks which scene,
 * picture, text, selection and lock state follow. Unlock flags go into the shared preference store
 * first, because the scenes and the two unlock components take their lock state from it when
 * created. A press then sets LevelSelectionScript's level name, which is still there after the
 * game scene has loaded and decides the mission that ChallengeManager runs. One group of tests
 * repeats the route to a mission by keyboard, pad, mouse and touch. The later ones compare mission
 * buttons with their level prefabs and check the unlock components on small templates.
 */
#include <filesystem>

#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "hud/LocalizedText.h"
#include "menus/LevelDescription.h"
#include "menus/SwitchSectorScript.h"
#include "mission/ChallengeManager.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "progress/CheckLevelUnlock.h"
#include "progress/UnlockArea.h"

namespace {

using hivebreak::LevelSelectionScript;
using hivebreak::Scenes;
using hivebreak::SwitchSectorScript;
using engine::input::Key;

// The singleton is the same store the scene scripts read, so a flag set here before a scene opens
// decides what that scene shows as locked.
platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

// The real menu scenes of the worlds and missions, opened from the scene table on a fresh
// install (only "Mayan/00" unlocked, as the start-up writes it).
class WorldSelectionTest : public hbtest::GameFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so this flag is written again ahead of
    // every test body and before a scene can read it.
    WorldSelectionTest() { store().setInt("Mayan/00", 1); }

    // Returns void because ASSERT_ macros can only be used in functions that return void.
    void open(int scene) {
        ASSERT_TRUE(engine().scenes().loadSceneNow(scene).ok());
        // The index is checked after two frames and not straight after the load, so a scene that
        // moves on to another one at once fails here.
        ticks(2);
        ASSERT_EQ(engine().activeScene().buildIndex(), scene);
    }
    // Runs frames until scene `scene` is active (at most `limit` seconds).
    bool waitForScene(int scene, float limit = 4.0f) {
        // The fixture runs 30 frames a second, so the default limit of 4 seconds gives up to 120
        // frames. The scene is tested before each frame, so one that is already active costs no
        // tick.
        for (int i = 0; i < static_cast<int>(limit * 30) && engine().activeScene().buildIndex() != scene; ++i) tick();
        // The loop ends either on the scene or on the limit, so the index is compared once more to
        // tell the two apart.
        return engine().activeScene().buildIndex() == scene;
    }
    // The path must name an object that carries a Text, since the component pointer is used
    // unchecked. The text comes back as a copy, so it can be kept across frames.
    std::string textAt(const std::string& path) { return objectAt(path).getComponent<engine::ui::Text>()->text; }
    engine::ui::Button& buttonAt(const std::string& path) { return *objectAt(path).getComponent<engine::ui::Button>(); }
    // Submits the button directly, with no pointer position, key or frame in between. Tests can
    // therefore check what happens in the same call and then run frames for what comes later.
    void click(const std::string& path) { buttonAt(path).onSubmit(); }
    SwitchSectorScript& carousel() { return *objectAt("Carousel").getComponent<SwitchSectorScript>(); }
    // An Image without a picture gives an empty string, so a comparison with an expected path
    // fails with a readable message and does not use an empty reference.
    std::string shownPicture() {
        auto* picture = objectAt("Carousel/Frame/Picture").getComponent<engine::ui::Image>();
        return picture->image ? picture->image.path() : std::string();
    }
    engine::ui::EventSystem& events() { return *engine::ui::EventSystem::current(); }
};

// Fails on a missing initial selection in one of the six scenes, on a selected button that cannot
// be pressed, or on an error logged while the scenes run.
TEST_F(WorldSelectionTest, EveryWorldSceneOpensWithoutErrorsWithAControlSelected) {
    // The carousel enters a world only once its first mission is open.
    for (const char* first : {"Desert/00", "Skycraper/00", "Space/00"}) store().setInt(first, 1);
    for (int scene : {Scenes::SectorSelection, Scenes::MayanSelection, Scenes::SkycraperSelection, Scenes::DesertSelection,
                      Scenes::SpaceSelection, Scenes::EndlessSectorSelection}) {
        SCOPED_TRACE(scene);
        open(scene);
        // A second of frames lets scripts run past their first updates, so errors they log later
        // still reach the check after the loop.
        seconds(1.0f);
        // Asserted, not just expected, because the next line dereferences the selection.
        ASSERT_NE(events().selected(), nullptr) << "the keyboard and the pad have a place to start";
        EXPECT_TRUE(events().selected()->getComponent<engine::ui::Button>()->isInteractable());
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The carousel has four slots, 0 to 3. The test steps back from 0 to 3, then on to 0 and 1, and
// checks the locked display and the refused Enter at slot 3.
TEST_F(WorldSelectionTest, TheWorldCarouselWrapsBothWaysAndShowsLockedWorldsLocked) {
    open(Scenes::SectorSelection);
    SwitchSectorScript& c = carousel();
    EXPECT_EQ(c.index, 0);
    seconds(2.0f); // fade and typing done
    EXPECT_EQ(shownPicture(), "Sprites/Menus/Sectors/Jungle") << "the jungle is open on a fresh install";
    EXPECT_EQ(textAt("Carousel/Title"), "Jungle ruins");
    EXPECT_NE(textAt("Carousel/Description").find("temples"), std::string::npos);

    click("Carousel/Previous");
    EXPECT_EQ(c.index, 3) << "back from the first shows the last";
    // The index and the target scene change within the click, while the picture and the typed text
    // need frames. That is why these two are checked before the wait and the rest after it.
    EXPECT_EQ(c.targetScene, Scenes::SpaceSelection);
    seconds(3.0f); // a letter a frame at least
    // Space/00 was not stored, so the slot shows the lock picture and the general text although
    // targetScene already names the Space scene.
    EXPECT_EQ(shownPicture(), "Sprites/Menus/Sectors/Locked");
    EXPECT_EQ(textAt("Carousel/Title"), "Locked");
    EXPECT_EQ(textAt("Carousel/Description"), "Clear the missions of the previous world to open this one.");
    click("Carousel/Enter");
    // A refusal shows only in nothing happening, so a second of frames has to pass before the
    // scene index means something.
    ticks(30);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::SectorSelection) << "a locked world does not open";

    click("Carousel/Next");
    EXPECT_EQ(c.index, 0) << "on from the last shows the first";
    click("Carousel/Next");
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(c.targetScene, Scenes::DesertSelection);
}

// Entering a world takes two things: the stored flag of its first mission and a first level that
// exists. Here the flag is set and the level is missing, so the world looks open but Enter does
// nothing.
TEST_F(WorldSelectionTest, AnUnlockedWorldWithoutMissionsIsComingSoonAndStaysShut) {
    store().setInt("Desert/00", 1);
    open(Scenes::SectorSelection);
    SwitchSectorScript& c = carousel();
    // The entry is replaced in the live component before Next moves to slot 1, so the description
    // of that slot is chosen with the missing level in place.
    c.firstLevels[1] = "Desert/NotBuilt"; // as a world whose first level file is not written yet
    EXPECT_TRUE(c.hasMissions(0));
    EXPECT_FALSE(c.hasMissions(1));
    click("Carousel/Next");
    seconds(3.0f);
    // The picture and title are those of an open world, since the flag is 1. The missing level
    // shows in the description.
    EXPECT_EQ(shownPicture(), "Sprites/Menus/Sectors/Desert");
    EXPECT_EQ(textAt("Carousel/Title"), "Desert");
    EXPECT_EQ(textAt("Carousel/Description"), "This world has no missions yet. Coming soon!");
    click("Carousel/Enter");
    ticks(60);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::SectorSelection);
}

// Mission00 gets its flag and Mission01 gets none, so each list must open with the first button
// pressable and selected and the second one locked.
TEST_F(WorldSelectionTest, EveryWorldOpensOnItsListWithOnlyItsFirstMissionOpen) {
    const std::pair<int, const char*> worlds[] = {
        {Scenes::DesertSelection, "Desert"}, {Scenes::SkycraperSelection, "Skycraper"}, {Scenes::SpaceSelection, "Space"}};
    for (const auto& [scene, world] : worlds) {
        SCOPED_TRACE(world);
        store().setInt(std::string(world) + "/00", 1);
        open(scene);
        EXPECT_EQ(findByPath("Selection/Menu/Notice"), nullptr) << "the world has missions";
        EXPECT_TRUE(buttonAt("Selection/Menu/Missions/Mission00").isInteractable());
        EXPECT_FALSE(buttonAt("Selection/Menu/Missions/Mission01").isInteractable());
        // Compares addresses: the selection must be this very object, not another one of the same
        // name.
        EXPECT_EQ(events().selected(), &objectAt("Selection/Menu/Missions/Mission00"));
        click("Selection/Menu/Missions/Mission00");
        // Read with no frame in between, so the press itself must have stored the level name.
        EXPECT_EQ(LevelSelectionScript::instance()->levelName, std::string(world) + "/00");
    }
}

// Goes one scene forward and two back: carousel to jungle list, list to carousel, carousel to main
// menu.
TEST_F(WorldSelectionTest, EnteringTheJungleOpensItsListAndBackReturnsToTheMainMenu) {
    open(Scenes::SectorSelection);
    engine::input::Input::instance().tapKey(Key::Enter); // Enter is selected first
    ASSERT_TRUE(waitForScene(Scenes::MayanSelection));
    // tapKey runs no frame itself. The ticks inside the following waitForScene let the menu see
    // the key.
    engine::input::Input::instance().tapKey(Key::Escape);
    ASSERT_TRUE(waitForScene(Scenes::SectorSelection));
    engine::input::Input::instance().tapKey(Key::Escape);
    EXPECT_TRUE(waitForScene(Scenes::MainMenu));
}

// Covers the three states of an endless slot: locked, unlocked with its level, and unlocked
// without it. In the middle case the level name must be in place as soon as Enter is pressed,
// because the game scene is loaded for that name.
TEST_F(WorldSelectionTest, TheEndlessCarouselChoosesTheEndlessLevelBeforeTheLoad) {
    open(Scenes::EndlessSectorSelection);
    seconds(2.0f);
    EXPECT_EQ(shownPicture(), "Sprites/Menus/Sectors/Locked") << "endless modes open by their unlock";
    EXPECT_EQ(textAt("Carousel/HighScore"), "");
    click("Carousel/Enter");
    ticks(30);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::EndlessSectorSelection);

    store().setInt("MayanEndless", 1);
    store().setInt("MayanEndlessHS", 57);
    // Slot 0 is chosen again after the two writes so that it is shown from the new flag and high
    // score.
    carousel().MoveIndex(0);
    seconds(2.0f);
    EXPECT_EQ(shownPicture(), "Sprites/Menus/Sectors/Jungle");
    EXPECT_EQ(textAt("Carousel/HighScore"), "High score: 57");
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    ASSERT_NE(chooser, nullptr);
    // A different level is put in first, so the check after the click cannot pass on a value left
    // from earlier.
    chooser->levelName = "Mayan/02";
    click("Carousel/Enter");
    EXPECT_EQ(chooser->levelName, "Mayan/Endless") << "set before the load starts";
    // Reaching the game scene is not enough: the manager found there must also report endless
    // mode, which shows that the chosen level was the one loaded.
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    seconds(1.0f);
    auto* manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isEndless());

    // An unlocked endless mode of a world without its level stays shut.
    store().setInt("CityEndless", 1);
    open(Scenes::EndlessSectorSelection);
    // The scene was opened afresh, so this component has its own level list. The entry must change
    // before MoveIndex(2) shows the slot and Enter tries to use it.
    carousel().endlessLevels[2] = "Skycraper/NotBuilt";
    carousel().MoveIndex(2);
    click("Carousel/Enter");
    ticks(30);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::EndlessSectorSelection);
}

// The mission list: locked buttons, the brief of the button pressed last, cancel and accept.
TEST_F(WorldSelectionTest, AMissionButtonBringsInItsBriefAndAcceptStartsTheMission) {
    // Opens a second mission, so the test can press one button after the other. Mission02 has no
    // flag and stands for the locked case.
    store().setInt("Mayan/01", 1);
    open(Scenes::MayanSelection);
    EXPECT_TRUE(buttonAt("Selection/Menu/Missions/Mission00").isInteractable());
    EXPECT_TRUE(buttonAt("Selection/Menu/Missions/Mission01").isInteractable());
    EXPECT_FALSE(buttonAt("Selection/Menu/Missions/Mission02").isInteractable());
    EXPECT_FALSE(objectAt("Selection/Menu/Missions/Mission01/Lock").activeSelf());
    EXPECT_TRUE(objectAt("Selection/Menu/Missions/Mission02/Lock").activeSelf());
    engine::SceneObject& brief = objectAt("Selection/BriefPanel");
    EXPECT_FALSE(brief.activeSelf()) << "the list opens without a brief";
    // Both pointers are kept for the whole visit to this scene. The brief is switched on and off
    // but not destroyed, so its animator stays usable until the game scene is loaded.
    auto* list = objectAt("Selection/Menu").getComponent<engine::anim::Animator>();
    auto* briefAnim = brief.getComponent<engine::anim::Animator>();

    click("Selection/Menu/Missions/Mission00");
    EXPECT_TRUE(brief.activeSelf());
    EXPECT_TRUE(list->isPlaying("ChallengeUIOut"));
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefMessage"), "Kill 6 enemies.") << "set in the same call";
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefTitle"), "Jungle 1");
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefRule"), "Extermination");
    // Mission01 is unlocked, but the list is already on its way out. The press must leave the
    // first mission's brief as it is, otherwise Start could begin a mission other than the one
    // first chosen.
    click("Selection/Menu/Missions/Mission01");
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefMessage"), "Kill 6 enemies.") << "the list is away: no second choice";
    // The two waits bracket the half second: after 0.4 seconds the brief has not started to come
    // in, after 0.6 it has.
    seconds(0.4f);
    EXPECT_FALSE(briefAnim->isPlaying("MainBriefIn"));
    seconds(0.2f);
    EXPECT_TRUE(briefAnim->isPlaying("MainBriefIn")) << "half a second after the press";
    EXPECT_EQ(events().selected(), &objectAt("Selection/BriefPanel/Buttons/Start"));
    EXPECT_FALSE(buttonAt("Selection/Menu/Missions/Mission00").isInteractable()) << "the list is away";

    engine::input::Input::instance().tapKey(Key::Escape); // the brief's cancel
    tick();
    EXPECT_TRUE(briefAnim->isPlaying("MainBriefOut"));
    // Cancelling takes time too: the list returns and the brief is switched off within 0.6
    // seconds, and the mission buttons become pressable again.
    seconds(0.6f);
    EXPECT_TRUE(list->isPlaying("ChallengeUI"));
    EXPECT_FALSE(brief.activeSelf());
    EXPECT_TRUE(buttonAt("Selection/Menu/Missions/Mission00").isInteractable());

    click("Selection/Menu/Missions/Mission01");
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefMessage"), "Kill 20 enemies in 120 seconds.") << "the button pressed last";
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefTitle"), "Jungle 2");
    EXPECT_EQ(textAt("Selection/BriefPanel/BriefRule"), "Against the clock");
    // Waits past the half second before the brief comes in, so that Start is pressed on a brief
    // that is there.
    seconds(0.7f);
    click("Selection/BriefPanel/Buttons/Start");
    EXPECT_TRUE(briefAnim->isPlaying("MainBriefOut"));
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    // The name was set in the menu scene and is read in the game scene, so the chooser's value has
    // to outlast the load.
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/01");
    seconds(1.0f);
    auto* manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->displayName, "Jungle 2");
}

// Every world's brief has Practice between Start and Back; it plays the chosen mission as
// practice, the boss too, and Start afterwards plays for real again.
TEST_F(WorldSelectionTest, PracticeSitsBetweenStartAndBackAndPlaysTheMissionAsPractice) {
    // Checks the links from both ends: Start leads right to Practice, Practice right to Cancel,
    // and each leads back. A link set on one side alone would let the selection go one way but not
    // return.
    for (int scene : {Scenes::MayanSelection, Scenes::DesertSelection, Scenes::SkycraperSelection, Scenes::SpaceSelection}) {
        SCOPED_TRACE(scene);
        open(scene);
        auto& practice = buttonAt("Selection/BriefPanel/Buttons/Practice");
        EXPECT_EQ(practice.selectOnLeft.get(), &objectAt("Selection/BriefPanel/Buttons/Start"));
        EXPECT_EQ(practice.selectOnRight.get(), &objectAt("Selection/BriefPanel/Buttons/Cancel"));
        EXPECT_EQ(buttonAt("Selection/BriefPanel/Buttons/Start").selectOnRight.get(), &practice.object());
        EXPECT_EQ(buttonAt("Selection/BriefPanel/Buttons/Cancel").selectOnLeft.get(), &practice.object());
        // Compares the text key and not the shown words, so the check does not depend on the
        // language.
        EXPECT_EQ(objectAt("Selection/BriefPanel/Buttons/Practice/Label").getComponent<hivebreak::LocalizedText>()->key, "Mission.Practice");
    }
    // The boss mission needs its own flag, as its button is locked without it.
    store().setInt("Mayan/Kabuto", 1);
    open(Scenes::MayanSelection);
    click("Selection/Menu/Missions3/MissionKabuto");
    seconds(0.7f);
    click("Selection/BriefPanel/Buttons/Practice");
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/Kabuto");
    seconds(1.0f);
    auto* manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isPractice);

    // Start is tested after a practice run in the same test, so a practice choice left over from
    // the first mission would show up here.
    open(Scenes::MayanSelection);
    click("Selection/Menu/Missions/Mission00");
    seconds(0.7f);
    click("Selection/BriefPanel/Buttons/Start");
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    seconds(1.0f);
    // The earlier pointer belonged to the scene that has been replaced, so the manager is looked
    // up again.
    manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->isPractice);
}

// The keyboard alone: Enter on the first mission, Enter on Start.
TEST_F(WorldSelectionTest, TheKeyboardAloneReachesAMission) {
    open(Scenes::MayanSelection);
    auto& in = engine::input::Input::instance();
    EXPECT_EQ(events().selected(), &objectAt("Selection/Menu/Missions/Mission00"));
    // Down and up get a frame each so that the navigation sees one complete key press. With
    // Mission01 locked, the selection has to stay on Mission00.
    in.pressKey(Key::Right);
    tick();
    in.releaseKey(Key::Right);
    tick();
    EXPECT_EQ(events().selected(), &objectAt("Selection/Menu/Missions/Mission00")) << "a locked mission is skipped";
    in.tapKey(Key::Enter);
    // Enter now goes to whatever is selected, so the brief must have come in and selected Start
    // before the second tap.
    seconds(0.8f);
    in.tapKey(Key::Enter);
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/00");
}

// A pad alone: south enters the world and picks the first mission, east backs out of the
// brief, south again starts it.
TEST_F(WorldSelectionTest, APadAloneReachesAMission) {
    auto& pads = platform::GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test pad");
    // Holds the button for one frame and leaves it up for one. Without the second frame, two
    // presses in a row would look like one long hold.
    auto press = [&](platform::PadButton b) {
        pads.setVirtualButton(pad, b, true);
        tick();
        pads.setVirtualButton(pad, b, false);
        tick();
    };
    open(Scenes::SectorSelection);
    press(platform::PadButton::Action1);
    ASSERT_TRUE(waitForScene(Scenes::MayanSelection));
    // waitForScene returns as soon as the index changes. Two more frames let the list run before
    // the next button reaches it.
    ticks(2);
    press(platform::PadButton::Action1);
    seconds(0.7f);
    EXPECT_EQ(events().selected(), &objectAt("Selection/BriefPanel/Buttons/Start"));
    press(platform::PadButton::Action2);
    seconds(0.7f);
    EXPECT_FALSE(objectAt("Selection/BriefPanel").activeSelf()) << "east closes the brief";
    EXPECT_EQ(events().selected(), &objectAt("Selection/Menu/Missions/Mission00")) << "back on the mission it came from";
    press(platform::PadButton::Action1);
    seconds(0.7f);
    press(platform::PadButton::Action1);
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/00");
}

// The mouse alone: a click on Enter, on the first mission, on Start.
TEST_F(WorldSelectionTest, TheMouseAloneReachesAMission) {
    auto& in = engine::input::Input::instance();
    // Moves to the middle of the control, then presses and releases with a frame after each step,
    // so the UI can notice the pointer before the button goes down. The position is read at the
    // call, so a sliding panel must have arrived first.
    auto clickOn = [&](const std::string& path) {
        in.moveMouse(objectAt(path).getComponent<engine::ui::RectTransform>()->screenRect().center());
        tick();
        in.pressMouse(engine::input::MouseButton::Left);
        tick();
        in.releaseMouse(engine::input::MouseButton::Left);
        tick();
    };
    open(Scenes::SectorSelection);
    clickOn("Carousel/Enter");
    ASSERT_TRUE(waitForScene(Scenes::MayanSelection));
    ticks(2);
    // The locked mission is clicked while no brief has been opened yet, so an active brief panel
    // could come from this click alone.
    clickOn("Selection/Menu/Missions/Mission02");
    EXPECT_FALSE(objectAt("Selection/BriefPanel").activeSelf()) << "a locked mission takes no click";
    clickOn("Selection/Menu/Missions/Mission00");
    seconds(0.7f);
    clickOn("Selection/BriefPanel/Buttons/Start");
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/00");
}

// A finger alone: taps on Enter, on the first mission and on Start.
TEST_F(WorldSelectionTest, TouchAloneReachesAMission) {
    auto& in = engine::input::Input::instance();
    // Down and up must carry the same finger id, here 3, to count as one tap. The position is
    // taken when the finger goes down.
    auto tap = [&](const std::string& path) {
        in.touchDown(3, objectAt(path).getComponent<engine::ui::RectTransform>()->screenRect().center());
        tick();
        in.touchUp(3);
        ticks(2);
    };
    open(Scenes::SectorSelection);
    tap("Carousel/Enter");
    ASSERT_TRUE(waitForScene(Scenes::MayanSelection));
    ticks(2);
    tap("Selection/Menu/Missions/Mission00");
    seconds(0.7f);
    tap("Selection/BriefPanel/Buttons/Start");
    EXPECT_TRUE(waitForScene(Scenes::GameScene));
}

// Every mission button of every world says what its level's manager will ask of the player,
// in words every language table has.
TEST_F(WorldSelectionTest, EveryMissionButtonMatchesItsLevel) {
    const std::pair<int, const char*> worlds[] = {{Scenes::MayanSelection, "Mayan"}, {Scenes::DesertSelection, "Desert"},
                                                  {Scenes::SkycraperSelection, "Skycraper"}, {Scenes::SpaceSelection, "Space"}};
    // A key counts as known when the lookup gives something other than the key itself.
    auto known = [](const std::string& key) { return platform::Localizer::instance().text(key) != key; };
    for (const auto& [scene, world] : worlds) {
        SCOPED_TRACE(world);
        open(scene);
        int buttons = 0;
        for (auto* unlock : engine().findComponents<hivebreak::CheckLevelUnlock>()) {
            ++buttons;
            SCOPED_TRACE(unlock->levelName);
            // rfind with position 0 can match at the start alone, so this is a prefix test:
            // Mayan/01 passes for the world Mayan.
            EXPECT_EQ(unlock->levelName.rfind(std::string(world) + "/", 0), 0u) << "a button of this world";
            // Reads the manager from the prefab without creating the level, so the numbers
            // compared are the stored ones, before mission start-up changes some of them.
            auto level = prefab("Prefabs/Levels/" + unlock->levelName);
            ASSERT_TRUE(level);
            auto* manager = level->root().getComponent<hivebreak::ChallengeManager>();
            auto* description = unlock->getComponent<hivebreak::LevelDescription>();
            ASSERT_TRUE(manager && description);
            EXPECT_EQ(description->mode, manager->selectedMode);
            EXPECT_TRUE(known(description->nameKey)) << description->nameKey;
            if (manager->overrideMissionBrief) {
                EXPECT_TRUE(description->overrideDescription) << "the brief the level writes itself";
                EXPECT_EQ(description->descriptionKey, manager->MissionBrief);
                EXPECT_TRUE(known(manager->MissionBrief)) << manager->MissionBrief;
                // A level with its own brief has no numbers to fill in, so the comparison of
                // values is skipped.
                continue;
            }
            // Cuts off the fraction: a goal time of 45.9 becomes 45.
            const auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
            std::vector<std::string> expected;
            using M = hivebreak::mission::LevelMode;
            // The order must be the one the brief uses. For TimeLimit, 20 kills in 120 seconds
            // gives 20 and then 120, as in "Kill 20 enemies in 120 seconds." Modes not listed
            // expect an empty list.
            switch (manager->selectedMode) {
            case M::EnemyKills: case M::AmmoLimit: expected = {std::to_string(manager->goalKills)}; break;
            case M::TimeLimit: expected = {std::to_string(manager->goalKills), whole(manager->goalTime)}; break;
            case M::Survival: case M::BodyGuard: expected = {whole(manager->goalTime)}; break;
            case M::PortalTouch: expected = {std::to_string(manager->portalTouches), whole(manager->goalTime)}; break;
            default: break;
            }
            EXPECT_EQ(description->values, expected);
        }
        int levels = 0; // every mission but the endless one, which has its own carousel
        // Counts the directory entries in the source assets, so a level added without a button
        // makes the numbers differ. The adjacent string literals are joined at compile time.
        for (const auto& file : std::filesystem::directory_iterator(std::string(HB_SOURCE_ASSET_DIR "/Prefabs/Levels/") + world))
            levels += file.path().stem() != "Endless" ? 1 : 0;
        EXPECT_EQ(buttons, levels) << "one button per level of the world";
    }
}

// CheckLevelUnlock at creation, by what the store holds under the level.
TEST_F(WorldSelectionTest, CheckLevelUnlockFollowsTheStoredFlag) {
    // stored is null for a missing key, configured is the button's own interactable value in the
    // template, and pressable is the expected result.
    struct Case { const char* stored; bool alwaysActive; bool configured; bool pressable; };
    const Case cases[] = {
        {"1", false, false, true}, {"0", false, true, false},
        {"2", false, true, true}, {"2", false, false, false}, // any other value: as configured
        {nullptr, false, true, false},                          // missing: stored as 0
        {"0", true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.stored ? k.stored : "missing") + (k.alwaysActive ? " always" : ""));
        // The cases share one key, so it is removed first. Otherwise the row for a missing key
        // would find the value of the row before it.
        store().deleteKey("Test/07");
        if (k.stored) store().setInt("Test/07", std::stoi(k.stored));
        auto t = templateFrom(std::string(R"({"components": [{"type": "RectTransform"}, {"type": "Button", "interactable": )") +
                              (k.configured ? "true" : "false") + R"(}, {"type": "CheckLevelUnlock", "levelName": "Test/07", "isAlwaysActive": )" +
                              (k.alwaysActive ? "true" : "false") + "}]}");
        ASSERT_TRUE(t);
        engine::SceneObject& o = engine().instantiate(*t);
        // Checked without a tick, so the component must have set the button by the time
        // instantiate returns.
        EXPECT_EQ(o.getComponent<engine::ui::Button>()->interactable, k.pressable);
        if (!k.stored && !k.alwaysActive) {
            EXPECT_TRUE(store().hasKey("Test/07"));
            // The default of 9 tells a stored 0 from a missing key, which would give 9.
            EXPECT_EQ(store().getInt("Test/07", 9), 0);
        }
    }
}

// UnlockArea: pressable exactly when the store holds 1, whatever the button was.
TEST_F(WorldSelectionTest, UnlockAreaOpensOnlyOnOne) {
    auto t = templateFrom(R"({"components": [{"type": "RectTransform"}, {"type": "Button"},
                            {"type": "UnlockArea", "levelNeededToUnlock": "Test/03"}]})");
    ASSERT_TRUE(t);
    // -1 stands for a missing key and is not stored. Of the four cases only 1 may give a pressable
    // button. The template is built once, and each new copy reads the store again.
    for (int stored : {-1, 0, 1, 2}) {
        SCOPED_TRACE(stored);
        store().deleteKey("Test/03");
        if (stored >= 0) store().setInt("Test/03", stored);
        EXPECT_EQ(engine().instantiate(*t).getComponent<engine::ui::Button>()->interactable, stored == 1);
    }
}

// After a cleared first mission: the end panel's "Missions" leads back to the jungle's list,
// where the next mission is now pressable.
TEST_F(WorldSelectionTest, AfterAClearedMissionMissionsReturnsToTheWorldsList) {
    open(Scenes::MayanSelection);
    click("Selection/Menu/Missions/Mission00");
    seconds(0.7f);
    click("Selection/BriefPanel/Buttons/Start");
    ASSERT_TRUE(waitForScene(Scenes::GameScene));
    seconds(1.5f);
    auto* manager = hivebreak::ChallengeManager::find();
    ASSERT_NE(manager, nullptr);
    // Ends the mission by hand instead of killing enemies. The next mission's flag is checked with
    // no frame run, so it must be written within this call.
    manager->setFinishedState(hivebreak::mission::ChallengeResult::cleared);
    EXPECT_EQ(store().getInt("Mayan/01"), 1);
    engine::SceneObject* missions = nullptr;
    // Waits up to 300 frames, or ten seconds. The button may exist while a parent panel is still
    // off, so it counts only once it is active in the hierarchy.
    for (int i = 0; i < 30 * 10 && !missions; ++i) {
        tick();
        engine::SceneObject* b = findByPath("Interface/Panels/EndScreen/EndPanel/ButtonsPanel/ChallengesButton");
        if (b && b->activeInHierarchy()) missions = b;
    }
    ASSERT_NE(missions, nullptr) << "the end panel's buttons show";
    EXPECT_EQ(missions->find("Label")->getComponent<engine::ui::Text>()->text, "Missions");
    missions->getComponent<engine::ui::Button>()->onSubmit();
    ASSERT_TRUE(waitForScene(Scenes::MayanSelection));
    // The list scene has been loaded again, so its buttons read the flag that the cleared mission
    // stored.
    EXPECT_TRUE(buttonAt("Selection/Menu/Missions/Mission01").isInteractable());
    EXPECT_FALSE(objectAt("Selection/Menu/Missions/Mission01/Lock").activeSelf());
}

} // namespace
