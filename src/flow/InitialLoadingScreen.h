#pragma once
#include <memory>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/SceneLoadOperation.h"

namespace hivebreak {

// In the start-up scene: loads the main menu in the background and lets it in as soon as it
// is ready (its own wait, not the loading overlay's).
class InitialLoadingScreen : public engine::Component {
public:
    std::shared_ptr<engine::SceneLoadOperation> asyncOperation; // the main menu's load
    bool isDoneLoading = false; // the main menu was allowed in

    static void describe(engine::ClassBuilder<InitialLoadingScreen>& c);
    void onCreate() override;
    // Each frame until the menu is let in: logs "is loading scene"; at 0.9 allows activation.
    void onFrame() override;
};

} // namespace hivebreak
