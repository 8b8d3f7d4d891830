#pragma once
#include <cstdint>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace hivebreak {

class RebindRow;

// The "press a key" notice over the options screen. While it is open the next key (or, for a
// pad row, the next pad button) becomes the row's binding, stored and applied at once. Escape,
// the pad's east button and Back cancel the wait through the CancelAction on its object and are
// never bound. The notice holds the selection, so the keys pressed do not move the menu.
class RebindWait : public engine::Component {
public:
    engine::ComponentRef<engine::ui::Text> message;

    static void describe(engine::ClassBuilder<RebindWait>& c);
    // Opens the notice for `row`.
    void begin(RebindRow& row);
    // Closes the notice without a change and selects the row again.
    void cancel();
    // True while waiting.
    bool waiting() const { return row_.get() != nullptr; }

    void onFrame() override;

private:
    void finish();

    engine::ComponentRef<RebindRow> row_;
    std::int64_t openedFrame_ = -1;
};

} // namespace hivebreak
