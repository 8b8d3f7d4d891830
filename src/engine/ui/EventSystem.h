#pragma once
#include <cstdint>
#include <map>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class InputModule;

// The user interface's input hub: the selected control, the first selected control, the
// switch that lets modules send navigation (move, submit, cancel), and the input modules on
// the same object. Each frame the first enabled module runs; modules feed pointers and
// navigation in through the members below.
class EventSystem : public Component {
public:
    ObjectRef firstSelected;
    bool sendNavigationEvents = true;
    // Screen pixels a pointer must move while down before it counts as a drag.
    float dragThreshold = 6.0f;

    static void describe(ClassBuilder<EventSystem>& c);
    // The event system of the running scene (the first active one), or nullptr.
    static EventSystem* current();

    // The selected control's object, or nullptr.
    SceneObject* selected() const { return selected_.get(); }
    // Selects `object` (nullptr: nothing), telling the old and new objects' select handlers.
    // A pointer resting on another control stops highlighting it until it moves; a pointer
    // entering a control while something is selected selects it: one highlight at a time.
    void setSelected(SceneObject* object);

    // The topmost object under a screen point that pointers can hit, or nullptr.
    SceneObject* raycast(Vec2 screen) const;

    // Modules: where pointer `id` is this frame, and whether it went down or up.
    void pointer(std::int64_t id, Vec2 position, bool wentDown, bool wentUp);
    // Modules: the pointer is gone without a click (a cancelled touch).
    void cancelPointer(std::int64_t id);
    // Modules: navigation, only while sendNavigationEvents is on. With nothing selected the
    // first move selects the first selected control (or else the topmost one).
    void move(MoveDirection direction);
    // `orDefault`: with nothing selected, the first selected control (when shown) is
    // selected and pressed; Enter does this, Space (also a jump key) does not.
    void submit(bool orDefault = false);
    // The selected control's cancel handlers (while navigation is on); when none takes it,
    // the screen's CancelAction, with or without navigation.
    void cancel();

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    struct PointerState {
        ObjectRef hover, press, drag;
        Vec2 pressPosition, lastPosition;
        bool down = false, dragging = false;
        bool hoverYielded = false; // the selection moved elsewhere while this pointer rested
    };
    // `moved`: the pointer moved or went down, so a hover that yielded comes back.
    void setHover(PointerState& p, SceneObject* target, const PointerEvent& e, bool moved);
    // The highest (then leftmost) control that navigation can reach, or nullptr.
    Selectable* topmostSelectable() const;

    ObjectRef selected_;
    std::map<std::int64_t, PointerState> pointers_;
};

} // namespace engine::ui
