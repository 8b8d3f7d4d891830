/*
 * Prepares a mission's end panel, slides it in and carries out its buttons. Set-up runs once, at
 * creation if a ChallengeManager exists by then and otherwise at the first frame; it hands the
 * panel to the manager and switches it off. showPanel then starts a sequence that waits, plays the
 * slide-in and adds the banner, the replay row and the fade. The controls set the time scale back
 * to 1 before they load anything, and a mission that leads to the ending sends retry, menu and
 * missions to the credits.
 */
#include "panels/EndPanel.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/BackButton.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "panels/PanelActions.h"
#include "panels/ReplayOffer.h"

namespace hivebreak {

HB_COMPONENT(EndPanel);

namespace {
constexpr float kEndFade = 0.5f;
} // namespace

void EndPanel::describe(engine::ClassBuilder<EndPanel>& c) {
    c.method("CallEndState", &EndPanel::CallEndState).method("showPanel", &EndPanel::showPanel);
    c.method("RetryLevel", &EndPanel::RetryLevel).method("goToMenuScene", &EndPanel::goToMenuScene);
    c.method("goToChallengeSelection", &EndPanel::goToChallengeSelection);
    c.method("activatePanelNavigation", &EndPanel::activatePanelNavigation);
    c.method("WatchReplay", &EndPanel::WatchReplay).method("WatchLastSeconds", &EndPanel::WatchLastSeconds);
}

void EndPanel::onCreate() {
    manager = ChallengeManager::find();
    if (manager) {
        setUp_ = true;
        creationSetUp();
    }
}

// The mission scene makes its interface before the level: without a manager at creation the
// panel sets itself up at its first frame, when the level is there.
void EndPanel::onStart() {
    if (setUp_) return;
    setUp_ = true;
    manager = ChallengeManager::find();
    creationSetUp();
}

void EndPanel::creationSetUp() {
    const ChallengeManager* m = manager.get();
    // Without a manager the panel counts as a standard one: it stays, and registerWithManager only
    // switches it off and finds its parts.
    if (m && m->isEndless()) {
        engine::Log::message("destroying standard panel");
        object().remove();
        return;
    }
    registerWithManager();
}

void EndPanel::registerWithManager() {
    if (ChallengeManager* m = manager.get()) {
        m->endPanel = &object();
        m->panel = this;
    }
    object().setActive(false);
    findParts();
}

void EndPanel::findParts() {
    trans = getComponent<engine::ui::RectTransform>();
    buttonsPanel = object().find("ButtonsPanel");
    replayButtons = object().find("ReplayButtons");
    selection = LevelSelectionScript::instance();
    anim = getComponent<engine::anim::Animator>();
}

bool EndPanel::leadsToCredits() const {
    const ChallengeManager* m = manager.get();
    return m && m->leadsToEnding();
}

void EndPanel::showPanel(float delay) { startSequence(showPanelSequence(delay)); }

engine::Sequence EndPanel::showPanelSequence(float delay) {
    co_await engine::waitSeconds(delay);
    // The flag guards only the enabling of the animator; a second call waits again and replays the
    // slide-in.
    if (!isShowing) {
        isShowing = true;
        if (auto* a = anim.get()) a->setEnabled(true);
    }
    if (auto* a = anim.get()) a->play("EndPanelSlideIn");
    bringInEndMessage();
    offerReplay();
    panels::setFadeAlpha(kEndFade);
}

void EndPanel::bringInEndMessage() {
    engine::SceneObject* parent = object().parent();
    engine::SceneObject* banner = parent ? parent->child(0) : nullptr;
    // When this panel is itself the first child there is no separate banner, and playing a banner
    // clip on its own animator would disturb the slide-in.
    if (!banner || banner == &object()) return;
    if (auto* a = banner->getComponent<engine::anim::Animator>()) a->play("EndMessageVictorySlideIn");
}

void EndPanel::CallEndState() {
    // The unlock panel gives way to this panel.
    object().setActive(true);
    // The panel is on by now even without a manager; only the unlock panel and the end state need
    // one.
    ChallengeManager* m = manager.get();
    if (!m) return;
    if (auto* unlock = m->unlockPanel.get()) unlock->setActive(false);
    m->startFinishedState();
}

void EndPanel::RetryLevel() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    // The reference taken at set-up may be empty, so it is looked up once more; if it still is,
    // the press only restores the time scale.
    if (!selection) selection = LevelSelectionScript::instance();
    if (auto* s = selection.get()) s->setSameLevel();
}

void EndPanel::goToMenuScene() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    // Without a manager the list is empty and no scene is loaded.
    for (int scene : menuScenes()) panels::loadSceneBehindOverlay(scene);
}

std::vector<int> EndPanel::menuScenes() const {
    const ChallengeManager* m = manager.get();
    if (!m) return {};
    if (m->isEndless()) return {Scenes::MainMenu};
    return BackButton::worldSelectionScenes(m->displayName);
}

bool EndPanel::replayKept() const {
    const ReplayOffer* offer = ReplayOffer::find();
    return offer && offer->replayKept();
}

bool EndPanel::characterDied() const {
    const ChallengeManager* m = manager.get();
    if (!m) return false;
    // An endless run ends only with the death; a won mission may end with the character gone
    // by teleport.
    if (m->isEndless()) return true;
    // A failure alone is not a death: if an object tagged as the player is still there, the
    // mission was lost in some other way.
    return m->isGameFailed && engine::Engine::instance().findWithTag(tags::Player) == nullptr;
}

// The row and WatchButton follow the kept replay, RecapButton also needs a death. A mission failed
// with the character alive and a replay kept shows WatchButton without RecapButton; with no replay
// all three are switched off.
void EndPanel::offerReplay() {
    engine::SceneObject* row = replayButtons.get();
    if (!row) return;
    const bool kept = replayKept();
    row->setActive(kept);
    if (engine::SceneObject* watch = row->find("WatchButton")) watch->setActive(kept);
    if (engine::SceneObject* recap = row->find("RecapButton")) recap->setActive(kept && characterDied());
}

void EndPanel::goToChallengeSelection() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    panels::loadSceneBehindOverlay(Scenes::SectorSelection);
}

void EndPanel::activatePanelNavigation() { panels::showAndSelectFirst(buttonsPanel.get()); }

void EndPanel::WatchReplay() { watch(false); }

void EndPanel::WatchLastSeconds() { watch(true); }

void EndPanel::watch(bool lastSeconds) {
    ReplayOffer* offer = ReplayOffer::find();
    if (!offer || !offer->replayKept()) return;
    // Time resumes only after the replay is confirmed, so a press with nothing to watch changes
    // nothing.
    panels::resumeTime();
    offer->watchKept(lastSeconds, menuScenes());
}

} // namespace hivebreak
