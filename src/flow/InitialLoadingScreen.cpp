/*
 * Starts the main menu's load with activation held back, polls its progress each frame and
 * releases it once; if no load came back, it does nothing.
 */
#include "flow/InitialLoadingScreen.h"

#include <cmath>

#include "engine/Log.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(InitialLoadingScreen);

void InitialLoadingScreen::describe(engine::ClassBuilder<InitialLoadingScreen>& c) {
    c.field("isDoneLoading", &InitialLoadingScreen::isDoneLoading);
}

void InitialLoadingScreen::onCreate() {
    isDoneLoading = false;
    asyncOperation = Scenes::loadAsync(Scenes::MainMenu);
    if (asyncOperation) asyncOperation->setAllowSceneActivation(false);
}

void InitialLoadingScreen::onFrame() {
    if (!asyncOperation || isDoneLoading) return;
    engine::Log::debug("is loading scene");
    // Compared with a tolerance because 0.9 has no exact float: 0.89995 passes, 0.8998 does not.
    if (std::fabs(asyncOperation->progress() - 0.9f) > 1e-4f) return;
    engine::Log::debug("it finished loading");
    asyncOperation->setAllowSceneActivation(true);
    isDoneLoading = true;
}

} // namespace hivebreak
