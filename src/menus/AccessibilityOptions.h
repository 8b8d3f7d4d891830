#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// The accessibility rows of the options screen: one toggle switches the whole preset, and each
// setting has its own toggle. Every change is stored and saved at once (access::Accessibility).
class AccessibilityOptions : public engine::Component {
public:
    engine::ObjectRef presetToggle;       // on when every setting is on
    engine::ObjectRef noShakeToggle;      // no screen shake
    engine::ObjectRef noFlashesToggle;    // hit flashes and blast flickers as outlines
    engine::ObjectRef outlinesToggle;     // enemies and their shots outlined
    engine::ObjectRef largeHudToggle;     // the HUD twice its size
    engine::ObjectRef slowPracticeToggle; // practice at 80 % speed

    static void describe(engine::ClassBuilder<AccessibilityOptions>& c);

    // Every setting on or off together; the rows then show it.
    void setPreset(bool on);
    void setNoShake(bool on);
    void setNoFlashes(bool on);
    void setOutlines(bool on);
    void setLargeHud(bool on);
    void setSlowPractice(bool on);
    // Sets every toggle from the store without calling the toggles' bindings.
    void showStored();

    void onStart() override;
};

} // namespace hivebreak
