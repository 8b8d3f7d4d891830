/*
 * Passes the event system on to PointerFeed, which handles the fingers.
 */
#include "engine/ui/TouchInputModule.h"

#include "engine/ui/PointerFeed.h"

namespace engine::ui {

HB_COMPONENT(TouchInputModule);

void TouchInputModule::process(EventSystem& events) { PointerFeed::fingers(events, true); }

} // namespace engine::ui
