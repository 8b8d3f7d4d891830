/*
 * Runs a bot-played mission as a small state machine held in running_, inMission_ and returning_.
 * begin() swaps in a copy of the preference store, keeps the player's bindings and starts the
 * level. From then on sceneLoaded() notes the mission scene, and lateFrame() drives the bot and
 * watches for a reason to stop. end() puts the bindings and the store back and asks for the menu;
 * the menu scene's arrival closes the cycle, and until then begin() refuses a new run.
 */
#include "app/AttractDirector.h"

#include "app/MissionLauncher.h"
#include "app/PlayerBot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "flow/Scenes.h"
#include "menus/MenuScreen.h"
#include "mission/ChallengeManager.h"
#include "platform/GamepadInput.h"
#include "progress/DeploymentUtil.h"

namespace app {

AttractDirector::AttractDirector()
    : sceneLoaded_(engine::Engine::instance().scenes().sceneLoaded.subscribe([this](engine::Scene& s) { sceneLoaded(s); })) {}
// Defined here, where PlayerBot is a complete type, because the header only declares it and the
// unique_ptr has to delete it.
AttractDirector::~AttractDirector() = default;

AttractDirector& AttractDirector::instance() {
    return engine::Engine::instance().systemOrAdd<AttractDirector>([] { return new AttractDirector(); });
}

bool AttractDirector::begin(const std::string& level, std::uint64_t seed, bool fromTitle) {
    if (running_ || returning_) return false;
    if (auto checked = MissionLauncher::check(level); !checked) {
        engine::Log::warning("attract run: " + checked.error());
        return false;
    }
    // Everything the run writes lands in the copy; the player's store waits untouched.
    store_ = std::make_unique<platform::PreferenceStore::Installation>(platform::PreferenceStore::instance().inMemoryCopy());
    // Taken before the bot exists, so that both end() and the failure path below can put back what
    // the player had.
    playerBindings_ = platform::GamepadInput::instance().bindings();
    bot_ = std::make_unique<PlayerBot>(seed);
    // The store copy and the bot are already in place when the level starts, so a failure has to
    // undo both.
    if (auto started = MissionLauncher::start(level); !started) {
        engine::Log::warning("attract run: " + started.error());
        bot_.reset();
        platform::GamepadInput::instance().setBindings(*playerBindings_);
        store_.reset();
        return false;
    }
    engine::Log::message("attract run: the bot plays " + level);
    running_ = true;
    ++runs_;
    fromTitle_ = fromTitle;
    inMission_ = false;
    seconds_ = 0.0f;
    decidedFor_ = 0.0f;
    return true;
}

void AttractDirector::end() {
    if (!running_) return;
    // Cleared first, so a second call returns at once.
    running_ = false;
    inMission_ = false;
    bot_.reset();
    engine::input::Input::instance().releaseEverything();
    if (playerBindings_) platform::GamepadInput::instance().setBindings(*playerBindings_);
    playerBindings_.reset();
    store_.reset();
    // The counter object outlives scenes: it reads the player's count again.
    if (auto* deployments = hivebreak::DeploymentUtil::instance()) deployments->getDeploymentsLeft();
    // Set before the load is asked for, so sceneLoaded() recognises the menu whenever it comes in.
    returning_ = true;
    engine::Engine::instance().scenes().loadScene(hivebreak::Scenes::MainMenu);
}

bool AttractDirector::playerInput() {
    const engine::input::Input& input = engine::input::Input::instance();
    if (input.deviceKeyPressed() || input.focusLost() || input.pointerPressed()) return true;
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    for (platform::GamepadDevice* pad : pads.devices()) {
        if (pads.isKeyboard(*pad)) continue; // the keyboard was read above, and the bot types on it
        for (int b = 0; b < platform::kPadButtonCount; ++b)
            if (pad->pressed(static_cast<platform::PadButton>(b))) return true;
    }
    return false;
}

void AttractDirector::lateFrame() {
    if (!running_) return;
    // Unscaled time keeps the limits in real seconds whatever the game speed is.
    const float dt = engine::Engine::instance().time().unscaledDeltaTime();
    seconds_ += dt;
    if (auto* manager = inMission_ ? hivebreak::ChallengeManager::find() : nullptr; manager && manager->isRunOver())
        decidedFor_ += dt;
    // A mission decided 100 seconds in ends at about 104, and one never decided ends at 180.
    if (playerInput() || seconds_ >= kLongestRun || decidedFor_ >= kAfterDecided) {
        end();
        return;
    }
    // Reached only while the run goes on, so the bot makes no move in the frame that ends it.
    if (bot_) bot_->lateFrame();
}

void AttractDirector::sceneLoaded(engine::Scene& loaded) {
    const int scene = loaded.buildIndex();
    if (returning_ && scene == hivebreak::Scenes::MainMenu) {
        // The menu is back: the main menu opened at once, as after any mission; the title
        // goes back up if it was the title that was left.
        returning_ = false;
        if (fromTitle_)
            if (engine::SceneObject* title = loaded.find("Menu/Screens/Title", true)) // hidden by now
                if (auto* screen = title->getComponent<hivebreak::MenuScreen>()) screen->open();
        return;
    }
    if (!running_) return;
    // Scenes that load before the mission scene change nothing; after it, any further scene ends
    // the run, even the mission scene again.
    if (!inMission_ && scene == hivebreak::Scenes::GameScene) {
        inMission_ = true;
        showOverlay();
    } else if (inMission_) {
        // The mission left its scene on its own (the bot pressed on through its end panel).
        end();
    }
}

void AttractDirector::showOverlay() {
    engine::Engine& e = engine::Engine::instance();
    auto overlay = e.resources().load<engine::Template>(kOverlay);
    // A missing overlay is only logged, and the run goes on without it.
    if (!overlay) {
        engine::Log::warning("attract run: " + overlay.error().describe());
        return;
    }
    e.instantiate(*overlay.value()).setName("AttractTitle");
}

} // namespace app
