/*
 * Starts a mission directly, from a static call or as a component in a scene. Both ways end in the
 * same start routine, which first proves that the level loads, then finds or makes the level
 * chooser and passes the run's settings to it. The component runs this as a sequence, so it can
 * show a notice and wait before it goes on.
 */
#include "app/MissionLauncher.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "platform/Localizer.h"

namespace app {

HB_COMPONENT(MissionLauncher);

void MissionLauncher::describe(engine::ClassBuilder<MissionLauncher>& c) {
    c.field("level", &MissionLauncher::level)
        .field("notice", &MissionLauncher::notice)
        .field("noticeSeconds", &MissionLauncher::noticeSeconds);
}

void MissionLauncher::onStart() { startSequence(Launch()); }

engine::Sequence MissionLauncher::Launch() {
    using hivebreak::LevelSelectionScript;
    if (LevelSelectionScript* chooser = LevelSelectionScript::instance(); chooser && !chooser->levelNotLoaded.empty()) {
        // Cleared before the wait, so the same failure is not announced again by the next launcher
        // that starts.
        chooser->levelNotLoaded.clear();
        showNotice();
        co_await engine::waitUnscaled(noticeSeconds);
    }
    // A level of our own that does not load keeps the notice up: no trip to an empty arena.
    if (auto started = start(level); !started) {
        // The full reason goes to the log only; the player sees the general localized text.
        engine::Log::error(started.error());
        showNotice();
    }
}

void MissionLauncher::showNotice() {
    // A notice that is unset, or has no Text on the object itself, is passed over: the launch goes
    // on without a message.
    if (engine::SceneObject* holder = notice.get())
        if (auto* text = holder->getComponent<engine::ui::Text>())
            text->text = platform::Localizer::instance().text("Menu.LevelFailed");
}

engine::Status<std::string> MissionLauncher::check(const std::string& level) {
    // Only success or failure is used here; the loaded level itself is dropped when the `if` ends.
    if (auto loaded = hivebreak::MapLoading::loadLevel(level); !loaded)
        return "the level " + engine::quote(level) + " does not load: " + loaded.error().describe();
    return {};
}

engine::Status<std::string> MissionLauncher::start(const std::string& level, bool practice, const std::string& dailyDate) {
    using hivebreak::LevelSelectionScript;
    // Checked before the scene changes: a level that does not load never opens an empty arena.
    if (auto checked = check(level); !checked) return checked;
    engine::Engine& e = engine::Engine::instance();
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!chooser) {
        // The template is needed only when no chooser exists yet; an existing one is reused with
        // its settings overwritten below.
        auto made = e.resources().load<engine::Template>("Prefabs/Mission/LevelChooser");
        if (!made) return "cannot start the mission " + engine::quote(level) + ": " + made.error().describe();
        chooser = e.instantiate(*made.value(), {}, {}).getComponent<LevelSelectionScript>();
        if (!chooser)
            return "cannot start the mission " + engine::quote(level) +
                   ": Prefabs/Mission/LevelChooser has no LevelSelectionScript";
    }
    // Set before the load, which may build the mission scene at once.
    chooser->practice = practice;
    // Assigned even when empty, so a reused chooser does not keep the date of an earlier call.
    chooser->dailyDate = dailyDate;
    chooser->setLevelWithoutDescription(level);
    return {};
}

} // namespace app
