/*
 * Carries the chosen mission from a world's mission list into the mission scene and runs the swap
 * between list and brief. setLevel stores the name and opens the brief; from there
 * CancelLevelSelection goes back to the list, while LoadSelectedLevel and LoadSelectedPractice
 * load the mission. Each swap has two halves, the second run by delayed half a second later, and a
 * new step stops the pending one first. On a scene load the registered instance binds itself to
 * the panels and texts of a mission list by object name.
 */
#include "flow/LevelSelectionScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "flow/LoadingScreen.h"
#include "flow/SceneSingleton.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(LevelSelectionScript);

namespace {
// The brief waits for the list to start leaving, and the list for the brief.
constexpr float kPanelDelay = 0.5f;

// The callback returns false at the first match, which ends the search. fits passes over objects
// that share the name but lack the component wanted.
engine::SceneObject* findNamed(std::string_view name, bool (*fits)(engine::SceneObject&)) {
    engine::SceneObject* found = nullptr;
    engine::Engine::instance().forEachObject(
        [&](engine::SceneObject& o) {
            if (o.name() != name || o.removalPending() || !fits(o)) return true;
            found = &o;
            return false;
        },
        true);
    return found;
}
} // namespace

void LevelSelectionScript::describe(engine::ClassBuilder<LevelSelectionScript>& c) {
    c.field("levelName", &LevelSelectionScript::levelName)
        .field("briefPanel", &LevelSelectionScript::briefPanel)
        .field("levelsPanel", &LevelSelectionScript::levelsPanel)
        .field("missionBrief", &LevelSelectionScript::missionBrief);
    c.method("setSameLevel", &LevelSelectionScript::setSameLevel)
        .method("setLevel", &LevelSelectionScript::setLevel)
        .method("setLevelWithoutDescription", &LevelSelectionScript::setLevelWithoutDescription)
        .method("CancelLevelSelection", &LevelSelectionScript::CancelLevelSelection)
        .method("LoadSelectedLevel", &LevelSelectionScript::LoadSelectedLevel)
        .method("LoadSelectedPractice", &LevelSelectionScript::LoadSelectedPractice)
        .method("loadScene", &LevelSelectionScript::loadScene);
}

LevelSelectionScript* LevelSelectionScript::instance() { return SceneSingleton<LevelSelectionScript>::find(); }

void LevelSelectionScript::onCreate() { SceneSingleton<LevelSelectionScript>::claim(*this); }

// onCreate must have claimed the place by now, or the check below would turn this instance away
// too.
void LevelSelectionScript::onEnable() {
    // A copy that is giving way never listens.
    if (SceneSingleton<LevelSelectionScript>::registered() != this) return;
    sceneLoaded_ = engine::Engine::instance().scenes().sceneLoaded.subscribe(
        [this](engine::Scene& scene) { levelLoaded(scene); });
}

// The handler holds this, so the subscription must end with the enabled time.
void LevelSelectionScript::onDisable() { sceneLoaded_.reset(); }

engine::SceneObject* LevelSelectionScript::FindBriefPanel() {
    return findNamed("BriefPanel", [](engine::SceneObject& o) { return o.getComponent<engine::anim::Animator>() != nullptr; });
}

engine::ui::Text* LevelSelectionScript::findText(std::string_view name) {
    engine::SceneObject* o = findNamed(name, [](engine::SceneObject& o) { return o.getComponent<engine::ui::Text>() != nullptr; });
    return o ? o->getComponent<engine::ui::Text>() : nullptr;
}

engine::ui::Text* LevelSelectionScript::FindBriefMessage() { return findText("BriefMessage"); }

void LevelSelectionScript::onStart() {
    // A chooser that comes with a mission list (the game started there) missed its load.
    if (SceneSingleton<LevelSelectionScript>::registered() == this && !levelsPanel)
        bindToScene(engine::Engine::instance().activeScene());
}

void LevelSelectionScript::levelLoaded(engine::Scene& scene) {
    engine::Log::chatter("Loading level selectiion script!"); // every scene change
    // A brief's step still pending from the list we left must not act on this scene.
    stopAllSequences();
    // The remembered button belongs to the scene just left.
    pressedButton_ = nullptr;
    bindToScene(scene);
}

void LevelSelectionScript::bindToScene(engine::Scene& scene) {
    const int index = scene.buildIndex();
    const bool isWorldSelection = index == Scenes::MayanSelection || index == Scenes::DesertSelection ||
                                  index == Scenes::SkycraperSelection || index == Scenes::SpaceSelection;
    if (!isWorldSelection) return;
    // Texts and menu are replaced when a match is found, otherwise the earlier reference stays;
    // the brief panel is looked up only while its reference is empty.
    if (engine::ui::Text* text = FindBriefMessage()) missionBrief = text;
    if (engine::ui::Text* text = findText("BriefTitle")) missionTitle = text;
    if (engine::ui::Text* text = findText("BriefRule")) missionRule = text;
    if (engine::SceneObject* menu = findNamed("Menu", [](engine::SceneObject&) { return true; })) levelsPanel = menu;
    if (!briefPanel) briefPanel = FindBriefPanel();
    if (engine::SceneObject* panel = briefPanel.get(); panel && panel->activeSelf()) panel->setActive(false);
}

void LevelSelectionScript::setLevel(const std::string& name) {
    levelName = name;
    // Taken now, since BriefPanelDelayed moves the selection to the accept button;
    // LevelPanelDelayed gives it back.
    if (auto* events = engine::ui::EventSystem::current()) pressedButton_ = events->selected();
    if (engine::SceneObject* panel = briefPanel.get()) panel->setActive(true);
    stopAllSequences();
    startSequence(delayed(kPanelDelay, &LevelSelectionScript::BriefPanelDelayed));
    play(levelsPanel.get(), "ChallengeUIOut");
    setListInteractable(false);
    setDescription();
}

// Copies the active strings as they stand at this moment, so they must be set before setLevel is
// called; a later change does not show.
void LevelSelectionScript::setDescription() {
    if (auto* text = missionBrief.get()) text->text = activeDescription;
    if (auto* text = missionTitle.get()) text->text = activeTitle;
    if (auto* text = missionRule.get()) text->text = activeRule;
}

void LevelSelectionScript::BriefPanelDelayed() {
    engine::SceneObject* panel = briefPanel.get();
    play(panel, "MainBriefIn");
    // The accept button (first in the panel) takes the keyboard and the pad.
    if (panel)
        if (auto* accept = panel->getComponentInChildren<engine::ui::Button>()) select(&accept->object());
}

void LevelSelectionScript::LevelPanelDelayed() {
    // The brief has left by now; switched off, its cancel gives way to the list's back.
    if (engine::SceneObject* panel = briefPanel.get()) panel->setActive(false);
    play(levelsPanel.get(), "ChallengeUI");
    setListInteractable(true);
    // With no button remembered, this clears the selection.
    select(pressedButton_.get());
}

void LevelSelectionScript::CancelLevelSelection() {
    play(briefPanel.get(), "MainBriefOut");
    // The accept button, selected by BriefPanelDelayed, lets go of the keyboard and the pad while
    // the brief leaves.
    select(nullptr);
    // A quick cancel has to drop the pending opening: chosen at 0 s and cancelled at 0.3 s, the
    // brief would otherwise play MainBriefIn at 0.5 s, after its way out had begun.
    stopAllSequences();
    startSequence(delayed(kPanelDelay, &LevelSelectionScript::LevelPanelDelayed));
}

void LevelSelectionScript::LoadSelectedLevel() { startChosen(false); }

void LevelSelectionScript::LoadSelectedPractice() { startChosen(true); }

void LevelSelectionScript::startChosen(bool asPractice) {
    // A second press while the mission loads changes nothing.
    if (asyncOperation && !asyncOperation->isDone()) return;
    // Set before the load: without an overlay the mission scene is built at once.
    practice = asPractice;
    dailyDate.clear();
    stopAllSequences();
    play(briefPanel.get(), "MainBriefOut");
    loadScene(Scenes::GameScene);
}

// Neither this nor setSameLevel touches practice or dailyDate, so what was set before stays in
// force for them.
void LevelSelectionScript::setLevelWithoutDescription(const std::string& name) {
    levelName = name;
    loadScene(Scenes::GameScene);
}

void LevelSelectionScript::setSameLevel() { loadScene(Scenes::GameScene); }

void LevelSelectionScript::loadScene(int scene) {
    auto op = Scenes::loadAsync(scene);
    if (!op) return;
    // Kept so that startChosen can tell a load is still running; a load that failed to start
    // leaves the earlier operation in place.
    asyncOperation = op;
    if (LoadingScreen* overlay = LoadingScreen::instance()) overlay->waitForLevelLoading(op);
}

void LevelSelectionScript::play(engine::SceneObject* panel, const std::string& state) {
    if (!panel) return;
    if (auto* anim = panel->getComponent<engine::anim::Animator>()) anim->play(state);
}

void LevelSelectionScript::setListInteractable(bool on) {
    if (engine::SceneObject* list = levelsPanel.get())
        if (auto* group = list->getComponent<engine::ui::CanvasGroup>()) group->interactable = on;
}

void LevelSelectionScript::select(engine::SceneObject* control) {
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(control);
}

// The step runs on this object once the wait is over; stopAllSequences during the wait means it
// never runs, which is how setLevel and CancelLevelSelection replace each other's second half.
engine::Sequence LevelSelectionScript::delayed(float seconds, void (LevelSelectionScript::*then)()) {
    // Real time: a menu never waits on the game's clock.
    co_await engine::waitUnscaled(seconds);
    (this->*then)();
}

} // namespace hivebreak
