#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/System.h"
#include "platform/InputBindings.h"
#include "platform/PreferenceStore.h"

namespace engine {
class Scene;
}

namespace app {

class PlayerBot;

// The attract run: the bot plays a mission behind the title until the player touches a key,
// a button or the screen, then the menu comes back as it was left (the title, or the main
// menu). The run plays on a copy of the preference store that is thrown away, so it never
// changes the player's progress, statistics or settings. One engine system, made on first use.
class AttractDirector : public engine::System {
public:
    AttractDirector();
    ~AttractDirector() override;

    // The running engine's director, made and added on first use.
    static AttractDirector& instance();

    // Starts the bot on `level` (seed `seed`); `fromTitle`: the title was up, not the main
    // menu. False, with nothing changed, when a run is on or the level does not load.
    bool begin(const std::string& level, std::uint64_t seed, bool fromTitle);
    // Runs begun so far.
    std::uint64_t runsMade() const { return runs_; }
    // True from begin() until the menu is back.
    bool running() const { return running_; }
    // Ends the run now: the player's store and controls again, and back to the menu.
    void end();

    // Real seconds a run lasts at most, and after the mission is decided.
    static constexpr float kLongestRun = 180.0f;
    static constexpr float kAfterDecided = 4.0f;
    // The template shown over the mission: the game's name and "press any button".
    static constexpr const char* kOverlay = "Prefabs/Menus/AttractTitle";

    void lateFrame() override;

    // True in a frame in which the player (not the bot) pressed a key, a mouse button, a pad
    // button or touched the screen, or the window lost its focus.
    static bool playerInput();

private:
    // A scene is in, its objects made: the mission with its overlay, or the menu again.
    void sceneLoaded(engine::Scene& scene);
    void showOverlay();

    engine::Subscription sceneLoaded_;
    std::unique_ptr<platform::PreferenceStore::Installation> store_;
    std::unique_ptr<PlayerBot> bot_;
    std::optional<platform::InputBindings> playerBindings_;
    bool running_ = false;
    bool fromTitle_ = true;
    bool inMission_ = false;  // the mission scene has come in
    bool returning_ = false;  // the menu scene is asked for; the title opens when it is in
    float seconds_ = 0.0f;    // real seconds of the run
    float decidedFor_ = 0.0f; // real seconds since the mission was decided
    std::uint64_t runs_ = 0;
};

} // namespace app
