#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace hivebreak {

class ChallengeManager;

// The tutorial mission's instructions, shown step by step: each slides in after a delay,
// freezes the game until dismissed, and names the control to use next. Outside the tutorial
// mission it switches its object off at its first frame.
class Tutorial : public engine::Component {
public:
    enum class TutorialState { NONE = 0, MOVE = 1, JUMP = 2, CAPSULE = 3, SHOOT = 4, SHIELD = 5, DONE = 6 };

    TutorialState currentState = TutorialState::NONE; // the step whose instruction showed last
    TutorialState nextState = TutorialState::NONE;    // the step waiting to slide in
    std::string moveMessage;    // localization keys of the instructions
    std::string jumpMessage;
    std::string capsuleMessage;
    std::string shootMessage;
    std::string shieldMessage;
    std::string finishedMessage;
    engine::ObjectRef pauseButton; // hidden while an instruction shows
    engine::ComponentRef<engine::ui::Text> instructionsText;
    engine::ComponentRef<engine::anim::Animator> instructionsPanel;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<Tutorial>& c);
    // Sets the instruction `message` (a key) at once and slides it in after `delay` seconds,
    // entering `tutState` then.
    void setMessage(const std::string& message, TutorialState tutState, float delay);
    // Fills the references still empty: the instruction text and panel, the mission manager.
    void findObjectReferences();
    // Freezes the game and slides the waiting instruction in.
    void SlidePanel();
    // The instruction panel's dismiss control: the game runs again.
    void RemoveMessage();
    void activateMovement();
    void activateJumping();
    void activateShooting();
    void activatePortal();
    // An instruction is on screen (slid in, not yet dismissed): the game stands frozen.
    bool isShowing() const { return showing_; }

    void onStart() override;
    void onFrame() override;

private:
    bool missionDecided() const;

    bool showing_ = false;
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::Tutorial::TutorialState> {
    using S = hivebreak::Tutorial::TutorialState;
    static constexpr std::array<std::pair<std::string_view, S>, 7> values{
        {{"NONE", S::NONE}, {"MOVE", S::MOVE}, {"JUMP", S::JUMP}, {"CAPSULE", S::CAPSULE}, {"SHOOT", S::SHOOT},
         {"SHIELD", S::SHIELD}, {"DONE", S::DONE}}};
};
