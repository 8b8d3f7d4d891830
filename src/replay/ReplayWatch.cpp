#include "replay/ReplayWatch.h"

#include <SDL_events.h>

#include <cmath>

#include "app/MissionLauncher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "flow/LevelSelectionScript.h"
#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"
#include "menus/MenuScreen.h"
#include "platform/GamepadInput.h"
#include "progress/DeploymentUtil.h"
#include "progress/Settings.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplaySettings.h"
#include "replay/ReplayRecorder.h"

namespace replay {
namespace {

// A watch sends nothing: the run was counted when it was played.
class NoAnalytics final : public platform::AnalyticsService {
public:
    void customEvent(const std::string&, const Parameters&) override {}
};

engine::render::Renderer* renderer() { return engine::Engine::instance().system<engine::render::Renderer>(); }

} // namespace

ReplayWatch::ReplayWatch()
    : sceneLoaded_(engine::Engine::instance().scenes().sceneLoaded.subscribe([this](engine::Scene& s) { sceneLoaded(s); })) {}

// The engine is going (its systems with it): only the installations are undone, in reverse.
ReplayWatch::~ReplayWatch() {
    analytics_.reset();
    records_.reset();
    store_.reset();
}

ReplayWatch& ReplayWatch::install(engine::Engine& engine) {
    auto made = std::make_unique<ReplayWatch>();
    ReplayWatch& watch = *made;
    engine.addSystem(std::unique_ptr<hivebreak::ReplayOffer>(std::move(made)));
    return watch;
}

ReplayWatch* ReplayWatch::find() { return dynamic_cast<ReplayWatch*>(hivebreak::ReplayOffer::find()); }

bool ReplayWatch::replayKept() const {
    const auto* recorder = engine::Engine::instance().system<ReplayRecorder>();
    // A mission the recorder did not take (the bot's show, a watch) has no replay of its own:
    // the last one kept is another mission's.
    return !watching_ && recorder && recorder->recording() && recorder->last();
}

bool ReplayWatch::watchKept(bool lastSeconds, std::vector<int> then) {
    if (!replayKept()) return false;
    // A copy: the recorder's is the player's last mission, kept while this one plays.
    const ReplayFile kept = *engine::Engine::instance().system<ReplayRecorder>()->last();
    return begin(kept, lastSeconds ? recapFrame(kept) : 0, std::move(then));
}

std::int64_t ReplayWatch::recapFrame(const ReplayFile& replay) {
    const auto frames = static_cast<std::int64_t>(std::llround(kRecapSeconds / static_cast<double>(replay.frameTime)));
    return std::max<std::int64_t>(0, replay.endFrame - frames);
}

bool ReplayWatch::begin(const ReplayFile& replay, std::int64_t fromFrame, std::vector<int> then, std::string reopen) {
    if (watching_) return false;
    reopen_ = std::move(reopen);
    if (std::string why = ReplayCheck::problem(replay, "the replay of " + replay.level); !why.empty()) {
        engine::Log::warning("no watching: " + why);
        return false;
    }
    // The mission plays as a fresh install with the replay's own settings plays it, as
    // --replay does; the player's own store and records wait untouched.
    store_ = std::make_unique<platform::PreferenceStore::Installation>(std::make_unique<platform::PreferenceStore>());
    hivebreak::Settings::LoadSettings();
    if (auto* deployments = hivebreak::DeploymentUtil::instance()) deployments->LoadDeployments();
    ReplaySettings::apply(replay);
    const bool practice = replay.practice != ReplayFile::Practice::None;
    records_ = std::make_unique<hivebreak::LocalRecords::Installation>(std::make_unique<hivebreak::LocalRecords>());
    analytics_ = std::make_unique<platform::AnalyticsService::Installation>(std::make_unique<NoAnalytics>());
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    playerBindings_ = pads.bindings();
    // What the player holds now (the press on the panel among it) stays out of the replay.
    pads.swallowHeldButtons();
    engine::input::Input::instance().releaseEverything();
    playback_ = std::make_unique<ReplayPlayback>(replay, ReplayPlayback::Mode::InGame);
    if (auto started = app::MissionLauncher::start(replay.level, practice, replay.daily); !started) {
        engine::Log::warning("no watching: " + started.error());
        playback_.reset();
        restore();
        return false;
    }
    if (auto* r = renderer()) r->setEventFilter([this](const SDL_Event& e) { return filterEvent(e); });
    engine::Log::message("watching the replay of " + replay.level + (fromFrame > 0 ? " from frame " + std::to_string(fromFrame) : ""));
    watching_ = true;
    stopAsked_ = false;
    inMission_ = false;
    fromFrame_ = std::max<std::int64_t>(0, fromFrame);
    rewinding_ = fromFrame_ > 0;
    engine::Engine::instance().askUnseenFrames(rewinding_);
    then_ = std::move(then);
    return true;
}

void ReplayWatch::end() {
    if (!watching_) return;
    watching_ = false;
    rewinding_ = false;
    stopAsked_ = false;
    inMission_ = false;
    engine::Engine& e = engine::Engine::instance();
    e.askUnseenFrames(false);
    if (auto* r = renderer()) r->setEventFilter(nullptr);
    if (engine::SceneObject* overlay = overlay_.get()) overlay->setActive(false);
    const bool matched = playback_ && playback_->finished() && playback_->matched();
    playback_.reset();
    restore();
    engine::Log::message(matched ? "the watch ended with the replay" : "the watch ended");
    e.time().setTimeScale(1.0f);
    reopenIn_ = then_.empty() ? -1 : then_.back();
    for (int scene : then_) hivebreak::LoadingScreen::loadScene(scene);
    then_.clear();
}

void ReplayWatch::restore() {
    analytics_.reset();
    records_.reset();
    store_.reset();
    // The held keys were the replay's.
    engine::input::Input::instance().releaseEverything();
    if (playerBindings_) platform::GamepadInput::instance().setBindings(*playerBindings_);
    playerBindings_.reset();
    // The counter object outlives scenes: it reads the player's count again.
    if (auto* deployments = hivebreak::DeploymentUtil::instance()) deployments->getDeploymentsLeft();
}

bool ReplayWatch::stopsWatch(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: return e.key.repeat == 0 && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
    case SDL_CONTROLLERBUTTONDOWN:
        return e.cbutton.button == SDL_CONTROLLER_BUTTON_START || e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return true;
    default: return false;
    }
}

bool ReplayWatch::filterEvent(const SDL_Event& e) {
    if (stopsWatch(e)) stopAsked_ = true;
    return windowsOwn(e);
}

bool ReplayWatch::windowsOwn(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    // A pad button let go cannot drive anything (those held were spent at the start).
    case SDL_CONTROLLERBUTTONUP: return true;
    // The window's own keys; the game's keys are the replay's.
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode k = e.key.keysym.sym;
        return k == SDLK_F11 || k == SDLK_F12 || ((e.key.keysym.mod & KMOD_ALT) && (k == SDLK_RETURN || k == SDLK_KP_ENTER));
    }
    // A focus lost would let go of the replay's keys and pause its mission: only the window's
    // size and exposure pass.
    case SDL_WINDOWEVENT:
        return e.window.event != SDL_WINDOWEVENT_FOCUS_LOST && e.window.event != SDL_WINDOWEVENT_MINIMIZED;
    default: return false;
    }
}

void ReplayWatch::sceneChanged() {
    if (playback_) playback_->sceneChanged();
}

void ReplayWatch::sceneLoaded(engine::Scene& loaded) {
    if (!watching_) {
        // Back where the watch was asked for: its menu screen again.
        if (!reopen_.empty() && loaded.buildIndex() == reopenIn_) {
            if (engine::SceneObject* o = loaded.find(reopen_, true))
                if (auto* screen = o->getComponent<hivebreak::MenuScreen>()) screen->open();
            reopen_.clear();
        }
        return;
    }
    if (!inMission_ && loaded.buildIndex() == hivebreak::Scenes::GameScene) {
        inMission_ = true;
        showOverlay();
    } else if (inMission_) {
        // The mission left its scene on its own.
        end();
    }
}

void ReplayWatch::showOverlay() {
    engine::Engine& e = engine::Engine::instance();
    auto overlay = e.resources().load<engine::Template>(kOverlay);
    if (!overlay) {
        engine::Log::warning("watching a replay: " + overlay.error().describe());
        return;
    }
    engine::SceneObject& made = e.instantiate(*overlay.value());
    made.setName("ReplayOverlay");
    overlay_ = &made;
    cover_ = made.find("Cover");
    updateOverlay(-1);
}

void ReplayWatch::updateOverlay(std::int64_t missionFrame) {
    // A frame before the shown part that is drawn (one a present needs) shows the cover.
    if (engine::SceneObject* cover = cover_.get()) cover->setActive(missionFrame < fromFrame_);
}

void ReplayWatch::lateFrame() {
    if (!watching_ || !playback_) return;
    playback_->lateFrame();
    // A stop asked for while the mission is still loading waits for it: the load in flight
    // would otherwise bring the mission in after the menu was asked for.
    if (stopAsked_ && inMission_) {
        end();
        return;
    }
    const std::int64_t frame = playback_->missionFrame();
    // Unseen while the next frame is still before the shown part.
    rewinding_ = frame < 0 ? fromFrame_ > 0 : frame + 1 < fromFrame_;
    engine::Engine::instance().askUnseenFrames(rewinding_);
    updateOverlay(frame);
    if (playback_->over()) end();
}

} // namespace replay
