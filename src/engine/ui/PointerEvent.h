#pragma once
#include <cstdint>

#include "engine/Vec2.h"

namespace engine::ui {

// One pointer (the mouse or a finger) as the user interface sees it. Screen positions.
struct PointerEvent {
    std::int64_t pointerId = 0;
    Vec2 position;
    // Movement since the last event of this pointer.
    Vec2 delta;
    // Where the pointer went down.
    Vec2 pressPosition;
};

// A component that takes pointer events. The event system gives presses to the nearest
// object under the pointer (or above it) that has a target accepting them, and drags to the
// nearest that accepts drags; every target on that object gets the event.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool acceptsPress() const { return true; }
    virtual bool acceptsDrag() const { return false; }
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    // The pointer that went down here came up (anywhere).
    virtual void onPointerUp(const PointerEvent&) {}
    // Down and up here without a drag in between.
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// A component told when its object becomes the selected control and stops being it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
};

// A component told when the player cancels (Escape, the pad's back button) while its object
// is selected.
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void onCancel() = 0;
};

} // namespace engine::ui
