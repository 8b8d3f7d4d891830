#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace app {

// On the main menu's screens: left idle on the title or the main menu for `idleSeconds` (real
// seconds, no key, button, click, touch or mouse move), the bot plays one of `levels` behind
// the title (AttractDirector) until any input brings the menu back as it was. Each run plays
// the next level of the list.
class AttractMode : public engine::Component {
public:
    engine::ObjectRef title;      // the title screen
    engine::ObjectRef main;       // the main menu screen
    engine::ObjectRef quitDialog; // while the quit question is up nothing starts
    float idleSeconds = 30.0f;
    std::vector<std::string> levels{"Mayan/01"};

    static void describe(engine::ClassBuilder<AttractMode>& c);
    void onEnable() override;
    void onFrame() override;

    // Real seconds idle so far.
    float idle() const { return idle_; }

private:
    float idle_ = 0.0f;
    engine::Vec2 lastMouse_{};
};

} // namespace app
