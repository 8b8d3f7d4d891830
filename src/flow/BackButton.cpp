#include "flow/BackButton.h"

#include "engine/Engine.h"
#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(BackButton);

void BackButton::describe(engine::ClassBuilder<BackButton>& c) {
    c.field("targetScene", &BackButton::targetScene);
    c.method("goBackToScene", &BackButton::goBackToScene);
}

void BackButton::goBackToScene() {
    engine::Engine::instance().time().setTimeScale(1.0f);
    auto op = Scenes::loadAsync(targetScene);
    if (!op) return;
    if (LoadingScreen* overlay = LoadingScreen::instance()) overlay->waitForLevelLoading(op);
}

} // namespace hivebreak
