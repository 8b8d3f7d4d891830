/*
 * Fills one line of the endless end panel, chosen by stat: the run's time, its kills or the
 * high-score check. It asks the manager at start and on later frames whether the game is done,
 * then acts once; shown_ stops later frames from writing or storing again.
 */
#include "panels/EndlessStats.h"

#include <array>
#include <utility>

#include "engine/ui/Text.h"
#include "hud/HUDScript.h"
#include "mission/ChallengeManager.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(EndlessStats);

void EndlessStats::describe(engine::ClassBuilder<EndlessStats>& c) { c.field("stat", &EndlessStats::stat); }

void EndlessStats::onStart() {
    manager = ChallengeManager::find();
    showOnceTheRunIsOver();
}

// The panel is meant to be seen only at the end; should it wake earlier, the numbers wait
// for the end of the run rather than judging a score of 0.
void EndlessStats::onFrame() { showOnceTheRunIsOver(); }

void EndlessStats::showOnceTheRunIsOver() {
    const ChallengeManager* m = manager.get();
    if (shown_ || !m || !m->isGameDone) return;
    shown_ = true;
    auto* text = getComponent<engine::ui::Text>();
    switch (stat) {
    case Stats::Time:
        if (text) text->text = HUDScript::convertToTime(m->runTime());
        break;
    case Stats::Kills:
        if (text) text->text = HUDScript::formatCount(m->runKills());
        break;
    case Stats::ScoreCheck:
        checkScore(*m);
        break;
    }
}

void EndlessStats::checkScore(const ChallengeManager& m) {
    if (!m.isEndless()) return;
    using Store = void (*)(int);
    // The name must equal displayName exactly; a world not listed stores nothing and keeps its
    // object.
    static constexpr std::array<std::pair<std::string_view, Store>, 4> kWorlds{{
        {"Jungle Endless", &Settings::setHSMayanEndless}, {"Desert Endless", &Settings::setHSDesertEndless},
        {"City Endless", &Settings::setHSCityEndless}, {"Space Endless", &Settings::setHSSpaceEndless}}};
    for (const auto& [name, store] : kWorlds) {
        if (m.displayName != name) continue;
        // Only a strictly higher count is a record: with InitialHighscore 50, 50 kills remove the
        // object and 51 are stored. A run that is not on the boards loses it at any count.
        if (m.InitialHighscore < m.runKills() && m.onBoards()) store(m.runKills());
        else object().remove();
        return;
    }
}

} // namespace hivebreak
