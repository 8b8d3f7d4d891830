/*
 * Plays the opening of a mission with real prefabs and key presses, without calling the player
 * script's own methods. SetUp stores the chosen character, spawns the scene's parts and looks up
 * the player and the manager; the test then alternates input with stretches of game time and
 * checks positions and flags.
 */
#include "GameFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "mission/ChallengeManager.h"
#include "platform/CharacterMover2D.h"
#include "platform/PreferenceStore.h"
#include "player/PlayerScript.h"

namespace {

using engine::input::Input;
using engine::input::Key;

// The mission scene's parts as the game scene places them, on a real level.
class MissionPlay : public hbtest::GameFixture {
protected:
    void SetUp() override {
        // Stored before the parts are spawned, so the choice is in place when the player is made.
        platform::PreferenceStore::instance().setString("Character", "Commando");
        for (const char* part : {"Prefabs/Mission/MainCamera", "Prefabs/Audio/AudioManager", "Prefabs/Mission/Interface",
                                 "Prefabs/Mission/ExplosionPool", "Prefabs/Mission/EnemyExplosionPool",
                                 "Prefabs/Mission/BloodPool", "Prefabs/Mission/PlayerDust", "Prefabs/Levels/Mayan/01",
                                 "Prefabs/Mission/PlayerSpawner", "Prefabs/Mission/Controllers"})
            ASSERT_TRUE(spawn(part)) << part;
        // The player is looked up by tag after a frame has run, since it is not itself among the
        // parts spawned above.
        tick();
        player = engine().findWithTag("Player");
        ASSERT_TRUE(player);
        script = player->getComponent<hivebreak::PlayerScript>();
        manager = hivebreak::ChallengeManager::find();
    }
    engine::Vec3 pos() const { return player->transform().position(); }

    engine::SceneObject* player = nullptr;
    hivebreak::PlayerScript* script = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
};

TEST_F(MissionPlay, TheChosenCharacterEntersOnTheFloorAndRunsAndJumpsByKeyboard) {
    EXPECT_EQ(script->CharacterName, "Commando");
    seconds(1.0f);
    ASSERT_TRUE(player->getComponent<platform::CharacterMover2D>()->isGrounded()) << "landed inside the arena";
    // Measured after landing, as the base for the jump check below.
    const float floor = pos().y;
    EXPECT_FALSE(player->getComponent<engine::render::Sprite>()->enabled()) << "hidden before the start";

    Input::instance().tapKey(Key::Space); // any button starts the mission
    seconds(1.0f);
    ASSERT_TRUE(manager->isGamePlaying);
    EXPECT_TRUE(player->getComponent<engine::render::Sprite>()->enabled());
    EXPECT_TRUE(script->shieldActive);

    const float x0 = pos().x;
    // Held down until releaseKey further on, so the jump happens while running left.
    Input::instance().pressKey(Key::Left); // open floor to the left of the start
    seconds(0.5f);
    // More than 30 units in half a second, an average above 60 units per second.
    EXPECT_LT(pos().x, x0 - 30.0f);
    Input::instance().tapKey(Key::Up);
    // Short enough to catch the character still in the air.
    seconds(0.25f);
    EXPECT_GT(pos().y, floor + 20.0f);
    Input::instance().releaseKey(Key::Left);
    seconds(1.0f);
    EXPECT_GT(pos().x, 12.0f);
    EXPECT_LT(pos().x, 588.0f) << "the walls hold the character in the arena";
}

} // namespace
