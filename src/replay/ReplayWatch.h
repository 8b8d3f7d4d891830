#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "panels/ReplayOffer.h"
#include "platform/AnalyticsService.h"
#include "platform/InputBindings.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayback.h"

union SDL_Event;

namespace engine {
class Engine;
class Scene;
}

namespace replay {

// Watching a replay inside the running game (the end panel's "Watch replay" and "Watch the
// last 5 seconds"): the mission plays again from its recorded controls on a fresh preference
// store and records that are thrown away, with no analytics and no replay kept, while the
// player's keys, pads and touches are kept from the character. Escape, a pad's Start or B, a
// click or a touch ends it; so does the replay's end. Then the player's store, records,
// bindings and analytics are back and the scenes asked for load (the mission list). A watch
// shown from a later frame runs the frames before it unseen and unheard, a slice of whole
// frames per presented frame, behind a "Rewinding..." cover. The engine system of the end
// panel's offer, which a run that keeps replays installs.
class ReplayWatch : public hivebreak::ReplayOffer {
public:
    // Seconds of a death recap, at the replay's frame time.
    static constexpr double kRecapSeconds = 5.0;
    // Real seconds of unseen frames the main loop runs before each present while rewinding.
    static constexpr double kRewindSlice = 0.02;
    // The template laid over the watch: "Replay", "Esc: stop" and the rewinding cover.
    static constexpr const char* kOverlay = "Prefabs/Menus/ReplayOverlay";

    ReplayWatch();
    ~ReplayWatch() override;
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // Adds a watch to `engine` as its replay offer.
    static ReplayWatch& install(engine::Engine& engine);
    // The running engine's watch, or nullptr when none is installed.
    static ReplayWatch* find();

    // Starts watching `replay`, shown from its mission frame `fromFrame` (0: from the start;
    // the frames before it run unseen); afterwards the scenes `then` load behind the loading
    // overlay, in order. A practice run plays as one again, at its recorded speed. False,
    // with a warning and nothing changed, when a watch is on or the replay cannot be played
    // by this game. `reopen`: the path of a menu screen in the last scene of `then`, opened
    // once that scene is in (the screen the watch was asked from). Precondition: the game's
    // subsystems are installed.
    bool begin(const ReplayFile& replay, std::int64_t fromFrame, std::vector<int> then, std::string reopen = {});
    // Ends the watch now: the player's store, records, bindings and analytics again, then the
    // scenes given to begin(). Nothing when no watch is on.
    void end();

    // The last replay the recorder kept, if it is the mission's that just ended.
    bool replayKept() const override;
    // begin() on that replay, from its start or its recap frame.
    bool watchKept(bool lastSeconds, std::vector<int> then) override;
    // True from begin() until end().
    bool watching() const override { return watching_; }
    // True while the frames before the shown part are being run.
    bool rewinding() const { return watching_ && rewinding_; }
    // The mission frame the watch is shown from.
    std::int64_t shownFrom() const { return fromFrame_; }
    // The replay being played; nullptr when no watch is on.
    const ReplayPlayback* playback() const { return playback_.get(); }
    // The frame a death recap starts from: kRecapSeconds before the recorded end, or 0.
    static std::int64_t recapFrame(const ReplayFile& replay);
    // True for a window event that ends a watch (Escape, a pad's Start or B, a mouse button
    // or a finger going down).
    static bool stopsWatch(const SDL_Event& event);
    // True for an event that is the window's own (quit, F11, Alt+Enter, F12, resizes, pads
    // coming and going, pad buttons let go): the only ones that pass while a replay plays.
    static bool windowsOwn(const SDL_Event& event);

    void lateFrame() override;
    void sceneChanged() override;

private:
    // Every event of the player's devices stops here during a watch, but the window's own
    // (quit, F11, F12, resizes) and pads coming and going.
    bool filterEvent(const SDL_Event& event);
    void sceneLoaded(engine::Scene& scene);
    void showOverlay();
    void updateOverlay(std::int64_t missionFrame);
    // The player's store, records, analytics, bindings and input, as before begin().
    void restore();

    engine::Subscription sceneLoaded_;
    std::unique_ptr<platform::PreferenceStore::Installation> store_;
    std::unique_ptr<hivebreak::LocalRecords::Installation> records_;
    std::unique_ptr<platform::AnalyticsService::Installation> analytics_;
    std::optional<platform::InputBindings> playerBindings_;
    std::unique_ptr<ReplayPlayback> playback_;
    std::vector<int> then_;
    std::int64_t fromFrame_ = 0;
    engine::ObjectRef overlay_; // laid over the mission scene
    engine::ObjectRef cover_;   // its rewinding cover
    bool watching_ = false;
    bool rewinding_ = false;
    bool stopAsked_ = false;
    bool inMission_ = false;
    std::string reopen_;  // the menu screen to open again after the watch
    int reopenIn_ = -1;   // in this scene
};

} // namespace replay
