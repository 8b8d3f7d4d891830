/*
 * Adapts the end panel to endless runs by replacing its set-up, its slide-in sequence and its
 * retry. Set-up reverses the test of the standard panel, so where both exist one removes itself
 * and the other registers. The sequence also posts a beaten high score on mobile platforms before
 * the panel slides in.
 */
#include "panels/EndPanelEndless.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/LevelSelectionScript.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"
#include "services/RunningPlatform.h"
#include "services/SocialUtils.h"

namespace hivebreak {

HB_COMPONENT(EndPanelEndless);

namespace {
constexpr float kEndFade = 0.5f;
} // namespace

void EndPanelEndless::describe(engine::ClassBuilder<EndPanelEndless>& c) { c.inherit<EndPanel>(); }

void EndPanelEndless::creationSetUp() {
    const ChallengeManager* m = manager.get();
    // A missing manager removes this panel too, whereas the standard one stays in that case.
    if (!m || !m->isEndless()) {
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
    if (RunningPlatform::isAndroid()) return m->AndroidLeaderboardId;
    if (RunningPlatform::isIOS()) return m->IosLeaderboardId;
    return {};
}

// EndPanel::showPanel starts this override in place of the base sequence, so the wait and the
// closing steps are repeated here.
engine::Sequence EndPanelEndless::showPanelSequence(float delay) {
    co_await engine::waitSeconds(delay);
    if (!isShowing) {
        isShowing = true;
        if (auto* a = anim.get()) a->setEnabled(true);
    }
    // Posted each time the panel is asked to show with a beaten high score.
    if (const ChallengeManager* m = manager.get(); m && m->highscoreBeated && RunningPlatform::isMobile())
        SocialUtils::PostScore(m->runKills(), leaderboardId());
    if (auto* a = anim.get()) a->play("EndlessPanelSlideIn");
    bringInEndMessage();
    offerReplay();
    panels::setFadeAlpha(kEndFade);
}

// Has no branch to the credits, unlike the base version: retry asks for the same level again.
void EndPanelEndless::RetryLevel() {
    panels::resumeTime();
    if (!selection) selection = LevelSelectionScript::instance();
    if (auto* s = selection.get()) s->setSameLevel();
}

} // namespace hivebreak
