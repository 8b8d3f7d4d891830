#pragma once
#include <memory>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/SceneLoadOperation.h"
#include "engine/anim/Animator.h"

namespace hivebreak {

// The loading overlay that covers scene changes (persistent, tagged "LoadingScreen"). Its
// object's canvas group shows (alpha 1) or hides (alpha 0) it. One live copy; a copy that
// comes with a later scene removes itself at creation.
class LoadingScreen : public engine::Component {
public:
    engine::ComponentRef<engine::anim::Animator> anim; // plays "Loading"
    std::shared_ptr<engine::SceneLoadOperation> currentLoading;

    static void describe(engine::ClassBuilder<LoadingScreen>& c);
    // The registered overlay, or a live one found and registered; nullptr if none exists.
    static LoadingScreen* instance();
    // Shows the overlay and lets `op` (a background scene load) activate when it is ready; a
    // load still being watched is let in as soon as it is ready, so none is left held.
    void waitForLevelLoading(std::shared_ptr<engine::SceneLoadOperation> op);
    // True while the overlay covers the screen.
    bool isShowing() const;
    // True from waitForLevelLoading until it lets the watched scene in (or the load fails).
    bool isHoldingLoad() const;
    // How every menu and mission changes scene: loads scene `index` in the background and hands
    // the load to the live overlay; without one the scene comes in as soon as it is built. A
    // scene the table does not hold is logged and nothing changes, and so does a call while
    // the overlay still holds a scene back. Returns the load (or null).
    static std::shared_ptr<engine::SceneLoadOperation> loadScene(int index);

    void onCreate() override;

private:
    engine::Sequence Loading(std::shared_ptr<engine::SceneLoadOperation> op);
    void setShown(bool shown);
};

} // namespace hivebreak
