#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"

namespace hivebreak {

class ChallengeManager;

// Starts the mission from its brief: the start control, or any button or direction of the
// active device. The starting press is spent: it neither jumps nor fires.
class StartPanel : public engine::Component {
public:
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<engine::ui::Button> buton; // the start control; may be empty

    static void describe(engine::ClassBuilder<StartPanel>& c);
    // The mission begins: play on, the character's entrance, the brief leaves, portals soon.
    void StartGame();
    // The first portal opens.
    void StartEnemies();
    // The start control takes presses again.
    void EnableButton();

    void onStart() override;
    void onFrame() override;

private:
    bool started_ = false;
};

} // namespace hivebreak
