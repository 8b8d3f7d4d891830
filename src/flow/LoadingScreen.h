#pragma once
#include <memory>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/SceneLoadOperation.h"

namespace hivebreak {

// The loading overlay that covers scene changes (persistent, tagged "LoadingScreen").
class LoadingScreen : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LoadingScreen>& c);
    // The registered overlay, or a live one found and registered; nullptr if none exists.
    static LoadingScreen* instance();
    // Shows the overlay and lets `op` (a background scene load) activate when it is ready.
    void waitForLevelLoading(std::shared_ptr<engine::SceneLoadOperation> op);
};

} // namespace hivebreak
