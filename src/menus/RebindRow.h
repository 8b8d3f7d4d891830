#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"
#include "platform/InputBindings.h"

namespace hivebreak {

class RebindWait;

// One rebind button of the options screen: the keys (or the pad button) of one mission action.
// Pressing it waits for the next key or button (RebindWait); its label shows the binding,
// marked in `clashColor` while another action shares it (ControlsPanel keeps it current).
class RebindRow : public engine::Component {
public:
    std::string action = "Jump"; // "RunLeft", "RunRight", "Jump", "Fire" or "Pause"
    bool pad = false;            // the pad button of the action, not its keys
    engine::ComponentRef<engine::ui::Text> label;
    engine::ComponentRef<RebindWait> wait;
    engine::Rgba normalColor = engine::Rgba::fromHex(0xf2f0e8);
    engine::Rgba clashColor = engine::Rgba::fromHex(0xff6b57);

    static void describe(engine::ClassBuilder<RebindRow>& c);
    // The action this row binds (Jump for a name it does not know).
    platform::GameAction gameAction() const;
    // Waits for the next key or pad button for this row.
    void StartWait();
    // Shows `bindings` on the label; true when this row's key or button is shared.
    bool show(const platform::InputBindings& bindings);
};

} // namespace hivebreak
