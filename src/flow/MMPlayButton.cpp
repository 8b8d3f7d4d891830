#include "flow/MMPlayButton.h"

#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(MMPlayButton);

namespace {
// Without an overlay the load activates by itself as soon as it is ready.
void loadThroughOverlay(int scene) {
    auto op = Scenes::loadAsync(scene);
    if (!op) return;
    if (LoadingScreen* overlay = LoadingScreen::instance()) overlay->waitForLevelLoading(op);
}
} // namespace

void MMPlayButton::describe(engine::ClassBuilder<MMPlayButton>& c) {
    c.method("goToGameScene", &MMPlayButton::goToGameScene).method("goToMain", &MMPlayButton::goToMain);
}

void MMPlayButton::goToGameScene() { loadThroughOverlay(Scenes::SectorSelection); }

void MMPlayButton::goToMain() { loadThroughOverlay(Scenes::MainMenu); }

} // namespace hivebreak
