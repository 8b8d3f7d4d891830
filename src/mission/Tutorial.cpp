#include "mission/Tutorial.h"

#include "engine/Engine.h"
#include "mission/ChallengeManager.h"
#include "mission/ScreenFade.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(Tutorial);

void Tutorial::describe(engine::ClassBuilder<Tutorial>& c) {
    using T = Tutorial;
    c.field("moveMessage", &T::moveMessage).field("jumpMessage", &T::jumpMessage).field("capsuleMessage", &T::capsuleMessage);
    c.field("shootMessage", &T::shootMessage).field("shieldMessage", &T::shieldMessage).field("finishedMessage", &T::finishedMessage);
    c.field("pauseButton", &T::pauseButton).field("instructionsText", &T::instructionsText);
    c.field("instructionsPanel", &T::instructionsPanel);
    c.method("SlidePanel", &T::SlidePanel).method("RemoveMessage", &T::RemoveMessage);
    c.method("activateMovement", &T::activateMovement).method("activateJumping", &T::activateJumping);
    c.method("activateShooting", &T::activateShooting).method("activatePortal", &T::activatePortal);
}

void Tutorial::onStart() {
    findObjectReferences();
    currentState = TutorialState::NONE;
    if (!manager || !manager->isTutorial) object().setActive(false);
}

void Tutorial::onFrame() {
    // A mission decided under an instruction (the pause panel's retry, a forced end) must reach
    // its end panel: the instruction gives way.
    if (showing_ && missionDecided()) RemoveMessage();
}

bool Tutorial::missionDecided() const {
    // The result is in from the moment the mission hands over to its end (a second later it is
    // done).
    return manager && (manager->isGameDone || manager->isInvoking("startFinishedState"));
}

void Tutorial::findObjectReferences() {
    engine::Engine& engine = engine::Engine::instance();
    if (!instructionsText) {
        engine::SceneObject* o = engine.find("InstructionText");
        if (!o) o = engine.find("TutorialText");
        if (o) instructionsText = o->getComponent<engine::ui::Text>();
    }
    if (!instructionsPanel) {
        engine::SceneObject* o = engine.find("InstructionsPanel");
        if (!o) o = engine.find("TutorialPanel");
        if (o) instructionsPanel = o->getComponent<engine::anim::Animator>();
    }
    if (!manager) manager = ChallengeManager::find();
}

void Tutorial::setMessage(const std::string& message, TutorialState tutState, float delay) {
    findObjectReferences();
    nextState = tutState;
    // The text changes at once, even under an instruction still on screen.
    if (instructionsText) instructionsText->text = platform::Localizer::instance().text(message);
    invoke("SlidePanel", delay);
}

void Tutorial::SlidePanel() {
    // Once the mission is decided an instruction due would freeze its end panel.
    if (missionDecided()) return;
    showing_ = true;
    engine::Engine::instance().time().setTimeScale(0.0f);
    currentState = nextState;
    ScreenFade::setBlack(0.8f);
    if (pauseButton) pauseButton->setActive(false);
    if (instructionsPanel) instructionsPanel->play("InstructionsSlideIn");
}

void Tutorial::RemoveMessage() {
    // A stray click on the panel after it left must not end a pause.
    if (!showing_) return;
    showing_ = false;
    engine::Engine::instance().time().setTimeScale(1.0f);
    ScreenFade::setBlack(0.0f);
    if (pauseButton) pauseButton->setActive(true);
    if (instructionsPanel) instructionsPanel->play("InstructionsSlideOut");
}

void Tutorial::activateMovement() {
    if (manager) manager->canMove = true;
}

void Tutorial::activateJumping() {
    if (manager) manager->canJump = true;
}

void Tutorial::activateShooting() {
    if (manager) manager->canShoot = true;
}

void Tutorial::activatePortal() {
    if (manager) manager->activatePortal();
}

} // namespace hivebreak
