#include "panels/EndPanelEndless.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/LevelSelectionScript.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"

namespace hivebreak {

HB_COMPONENT(EndPanelEndless);

namespace {
constexpr float kEndFade = 0.5f;
} // namespace

void EndPanelEndless::describe(engine::ClassBuilder<EndPanelEndless>& c) { c.inherit<EndPanel>(); }

void EndPanelEndless::creationSetUp() {
    const ChallengeManager* m = manager.get();
    if (!m || m->selectedMode != ChallengeManager::LevelMode::Endless) {
        engine::Log::message("destroying endless panel");
        object().remove();
        return;
    }
    stats = object().find("StatsPanel");
    registerWithManager();
}

std::string EndPanelEndless::leaderboardId() const {
    const ChallengeManager* m = manager.get();
    if (!m) return {};
    const std::string_view platform = SDL_GetPlatform();
    if (platform == "Android") return m->AndroidLeaderboardId;
    if (platform == "iOS") return m->IosLeaderboardId;
    return {};
}

engine::Sequence EndPanelEndless::showPanelSequence(float delay) {
    co_await engine::waitSeconds(delay);
    if (!isShowing) {
        isShowing = true;
        if (auto* a = anim.get()) a->setEnabled(true);
    }
    if (const ChallengeManager* m = manager.get(); m && m->highscoreBeated) {
        const std::string board = leaderboardId();
        // TODO(lead): SocialUtils::PostScore(m->totalKills, board) once the services land.
        if (!board.empty()) engine::Log::message("score " + std::to_string(m->totalKills) + " for " + board);
    }
    if (auto* a = anim.get()) a->play("EndlessPanelSlideIn");
    panels::setFadeAlpha(kEndFade);
}

void EndPanelEndless::RetryLevel() {
    panels::resumeTime();
    if (!selection) selection = LevelSelectionScript::instance();
    if (auto* s = selection.get()) s->setSameLevel();
}

} // namespace hivebreak
