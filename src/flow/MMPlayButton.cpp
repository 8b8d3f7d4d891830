/*
 * Two handlers that each pass a fixed scene index to LoadingScreen::loadScene and drop the load it
 * returns, so a refused press changes nothing here.
 */
#include "flow/MMPlayButton.h"

#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(MMPlayButton);

void MMPlayButton::describe(engine::ClassBuilder<MMPlayButton>& c) {
    c.method("goToGameScene", &MMPlayButton::goToGameScene).method("goToMain", &MMPlayButton::goToMain);
}

void MMPlayButton::goToGameScene() { LoadingScreen::loadScene(Scenes::SectorSelection); }

void MMPlayButton::goToMain() { LoadingScreen::loadScene(Scenes::MainMenu); }

} // namespace hivebreak
