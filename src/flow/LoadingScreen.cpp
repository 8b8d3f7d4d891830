#include "flow/LoadingScreen.h"

namespace hivebreak {

HB_COMPONENT(LoadingScreen);

void LoadingScreen::describe(engine::ClassBuilder<LoadingScreen>&) {}
LoadingScreen* LoadingScreen::instance() { return nullptr; }
void LoadingScreen::waitForLevelLoading(std::shared_ptr<engine::SceneLoadOperation>) {}

} // namespace hivebreak
