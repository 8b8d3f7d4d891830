// The attract run: the title left idle for 30 seconds plays a mission with the bot behind it,
// until the player touches anything; the player's store comes back untouched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <SDL.h>

#include "app/AttractDirector.h"
#include "app/AttractMode.h"
#include "menus/MainMenuFixture.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"
#include "replay/ReplayRecorder.h"

namespace {

using app::AttractDirector;

// Every value of the store, as text with its type.
std::map<std::string, std::string> contents(const platform::PreferenceStore& store) {
    std::map<std::string, std::string> out;
    const std::string none = "\x01none";
    for (const std::string& key : store.keys()) {
        std::string& value = out[key];
        if (std::string s = store.getString(key, none); s != none) value = "s ", value += s;
        else if (store.getInt(key, -1) == store.getInt(key, 1)) value = "i ", value += std::to_string(store.getInt(key));
        else value = "f ", value += std::to_string(store.getFloat(key));
    }
    return out;
}

class AttractMode : public hbtest::MainMenuFixture {
protected:
    static constexpr const char* kTitle = "Menu/Screens/Title";
    bool running() {
        auto* d = engine().system<AttractDirector>();
        return d && d->running();
    }
    // A key of the keyboard itself (the bot types through scripted input).
    void realKey(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        engine::input::Input::instance().handleEvent(e);
        tick();
        e.type = SDL_KEYUP;
        engine::input::Input::instance().handleEvent(e);
        tick();
    }
    engine::Vec3 playerAt() {
        engine::SceneObject* p = engine().findWithTag("Player");
        return p ? p->transform().position() : engine::Vec3{};
    }
};

TEST_F(AttractMode, IdleOnTheTitleThePlayBehindItEndsAtAKeyWithTheStoreUntouched) {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    auto& replays = engine().addSystem(std::make_unique<replay::ReplayRecorder>(nullptr, 1234, 1.0f / 30.0f));
    openMenuScene();
    store.setInt("enemyKills", 7);
    store.setString("Character", "Lillith");
    const auto before = contents(store);
    ASSERT_TRUE(shown(kTitle));

    seconds(29.0f);
    EXPECT_FALSE(running()) << "not before 30 seconds";
    seconds(1.5f);
    ASSERT_TRUE(running());
    ASSERT_TRUE(untilScene(hivebreak::Scenes::GameScene, 300));
    tick();
    engine::SceneObject* overlay = engine().find("AttractTitle");
    ASSERT_TRUE(overlay) << "the title over the mission";
    EXPECT_TRUE(overlay->activeInHierarchy());
    ASSERT_TRUE(hivebreak::ChallengeManager::find());

    seconds(1.0f);
    const engine::Vec3 start = playerAt();
    seconds(8.0f);
    EXPECT_TRUE(running()) << "the bot's own keys never end the run";
    EXPECT_FALSE(replays.recording()) << "the show behind the title keeps no replay";
    EXPECT_EQ(engine().activeScene().buildIndex(), hivebreak::Scenes::GameScene);
    EXPECT_NE(playerAt(), start) << "the bot plays";
    platform::PreferenceStore& played = platform::PreferenceStore::instance();
    ASSERT_NE(&played, &store) << "the run plays on a store of its own";
    EXPECT_EQ(contents(played), before) << "with the player's settings in it";
    // What a run writes (statistics, unlocks, deployments) lands there, saved or not.
    played.setInt("enemyKills", 99);
    played.setInt("Mayan/01", 1);
    played.deleteKey("Character");
    EXPECT_TRUE(played.save());
    EXPECT_EQ(contents(store), before);

    realKey(SDL_SCANCODE_SPACE);
    EXPECT_FALSE(running());
    ASSERT_TRUE(untilScene(hivebreak::Scenes::MainMenu, 300));
    ticks(3);
    EXPECT_TRUE(shown(kTitle)) << "back to the title, as it was";
    EXPECT_FALSE(shown(kMain));
    EXPECT_EQ(contents(platform::PreferenceStore::instance()), before);
    EXPECT_EQ(&platform::PreferenceStore::instance(), &store);
}

// Any input on the title starts the wait again; from the main menu the run comes back to it, and
// a click ends the run as a key does.
TEST_F(AttractMode, InputRestartsTheWaitAndTheMainMenuComesBackAsItWas) {
    openMenuScene();
    seconds(20.0f);
    key(engine::input::Key::Down);
    ASSERT_TRUE(shown(kMain)) << "the key went on from the title";
    seconds(20.0f);
    EXPECT_FALSE(running());
    seconds(11.0f);
    ASSERT_TRUE(running());
    ASSERT_TRUE(untilScene(hivebreak::Scenes::GameScene, 300));
    seconds(3.0f);
    EXPECT_TRUE(running());

    auto& input = engine::input::Input::instance();
    input.pressMouse(engine::input::MouseButton::Left);
    tick();
    input.releaseMouse(engine::input::MouseButton::Left);
    tick();
    EXPECT_FALSE(running());
    ASSERT_TRUE(untilScene(hivebreak::Scenes::MainMenu, 300));
    ticks(3);
    EXPECT_TRUE(shown(kMain));
    EXPECT_FALSE(shown(kTitle));
}

} // namespace
