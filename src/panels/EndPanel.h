#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "mission/EndScreen.h"

namespace hivebreak {

class ChallengeManager;
class LevelSelectionScript;

// The end panel of a standard mission (the endless one derives from it).
class EndPanel : public EndScreen {
public:
    engine::ComponentRef<engine::ui::RectTransform> trans;
    engine::ComponentRef<LevelSelectionScript> selection;
    engine::ObjectRef buttonsPanel;
    engine::ObjectRef replayButtons; // the child "ReplayButtons": watch the replay, the recap
    engine::ComponentRef<engine::anim::Animator> anim;
    engine::ComponentRef<ChallengeManager> manager;
    bool isShowing = false; // the panel has been shown

    static void describe(engine::ClassBuilder<EndPanel>& c);
    // Starts the slide-in after `delay` seconds (once).
    void showPanel(float delay) override;
    // The unlock panel's continue control: the mission's end state.
    void CallEndState();
    // The retry control.
    virtual void RetryLevel();
    // The menu control: back to the world's mission list (endless: the main menu).
    void goToMenuScene();
    // The missions control: back to the list of worlds.
    void goToChallengeSelection();
    // The end of the slide-in: the buttons appear and take the pad.
    void activatePanelNavigation();
    // The watch control: the mission just played again from its replay, then the menu
    // control's scenes.
    void WatchReplay();
    // The recap control (after the character's death): the replay's last seconds.
    void WatchLastSeconds();
    // The scenes the menu control loads: the world's mission list (endless: the main menu).
    std::vector<int> menuScenes() const;
    // True when the mission this panel ends kept a replay to watch (a run that keeps none,
    // a watch and the bot's show do not).
    bool replayKept() const;
    // True when the mission ended with the character's death.
    bool characterDied() const;

    void onCreate() override;
    void onStart() override;

protected:
    // Removes the panel of the other kind of mission, or registers this one and waits.
    virtual void creationSetUp();
    // The manager learns of this panel, which waits switched off for the end.
    void registerWithManager();
    void findParts();
    // A cleared final mission leads to the credits from every control.
    bool leadsToCredits() const;
    // The result banner (the first child of this panel's parent) comes in with the panel if
    // the mission has not brought it in already, as after the character's death.
    void bringInEndMessage();
    // Shows the replay controls there is a replay for, hides the others.
    void offerReplay();
    virtual engine::Sequence showPanelSequence(float delay);

private:
    void watch(bool lastSeconds);

    bool setUp_ = false;
};

} // namespace hivebreak
