#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;
class PlayerScript;
class Tutorial;

// Reads the active input device once per frame (a pad, or the keyboard as a device) and turns
// its directions, jump button and menu button into run, idle, jump and pause requests.
class PlayerController : public engine::Component {
public:
    engine::ComponentRef<PlayerScript> playerScript;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ObjectRef pause; // the pause panel's object (the manager's `pausePanel`)
    engine::ComponentRef<Tutorial> tutorial;

    static void describe(engine::ClassBuilder<PlayerController>& c);
    void onStart() override;
    void onFrame() override;

    // One frame of the active device.
    void gamepadInput();
    // Opens the pause panel.
    void setPause();

private:
    bool findPlayer();
    bool unlockMove();

    bool wasPlaying_ = false;       // the mission was playing at this controller's last frame
    bool startedThisFrame_ = false; // it started since then
};

} // namespace hivebreak
