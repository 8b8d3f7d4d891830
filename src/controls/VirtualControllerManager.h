#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rect.h"

namespace engine::input {
class Input;
}

namespace hivebreak {

class ChallengeManager;
class PlayerScript;
class Shoot;
class Tutorial;

// The on-screen controls on the object "Controllers": left, right, jump and fire buttons under
// its child "Panel". The buttons set held flags; each frame the flags become run, idle and fire
// requests. The panel shows once a finger touches the screen (not for the mouse) and hides
// while only keyboard or pads are used. The buttons sit in a margin the arena leaves below or
// beside it; with none they cover the arena's floor corners and are translucent there. In the
// tutorial the buttons start dimmed and light up as the tutorial asks for them.
class VirtualControllerManager : public engine::Component {
public:
    // The weapon in the hand, fired by the on-screen fire button (set at each weapon change).
    engine::ComponentRef<hivebreak::Shoot> shootingScript;
    engine::ComponentRef<PlayerScript> playerScript;
    engine::ComponentRef<ChallengeManager> manager;
    bool left = false;
    bool right = false;
    bool shoot = false;
    engine::ComponentRef<Tutorial> tutorial;

    static void describe(engine::ClassBuilder<VirtualControllerManager>& c);
    void onStart() override;
    void onFrame() override;

    // Bound to the buttons' press (true) and release (false).
    void SetMoveLeft(bool val);
    void SetMoveRight(bool val);
    void SetShoot(bool val);
    // Bound to the jump button's press.
    void SetJump();

    void MoveLeft();
    void MoveRight();
    void Shoot();

private:
    bool findPlayer();
    void setButtonAlpha(const char* path, float alpha);
    void showForDevice();
    void setShown(bool show);
    // False for a press on the hidden buttons that no finger made (the mouse).
    bool pressCounts() const;
    bool timeRuns() const;

    // The arena's rectangle on the screen (reference pixels); false without a level or camera.
    bool arenaOnScreen(engine::Rect& out) const;
    // Puts the buttons in a margin if there is one (inMargin_), else over the floor corners.
    void placeButtons();

    bool shown_ = true;
    bool inMargin_ = false;
};

} // namespace hivebreak
