#pragma once
#include <cstdint>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace hivebreak {

class ChallengeManager;
class LevelSelectionScript;

// The pause panel: freezes the mission and offers resume, retry and the mission list.
class PausePanel : public engine::Component {
public:
    engine::ComponentRef<engine::ui::RectTransform> trans;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<LevelSelectionScript> selection;
    engine::ObjectRef buttonsPanel;
    engine::ComponentRef<engine::anim::Animator> anim;
    engine::ObjectRef pauseButton;

    static void describe(engine::ClassBuilder<PausePanel>& c);
    // The pause control: shows the panel, and pauses if the mission is being played.
    void showPanel();
    // The resume control: play on (only while paused).
    void hidePanel();
    // The end of the slide-out.
    void DeactivatePanel();
    // Plays the same mission again.
    void RetryLevel();
    // Leaves for the list of worlds.
    void goToChallengeSelection();

    void onCreate() override;
    void onFrame() override;

private:
    void findParts();
    // Escape, P or the pad's menu button, pressed this frame.
    bool resumePressed() const;
    bool found_ = false;
    std::int64_t openedFrame_ = 0;
};

} // namespace hivebreak
