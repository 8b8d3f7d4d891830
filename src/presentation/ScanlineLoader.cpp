/*
 * Shows or hides the overlay picture, from the saved preference when enabled and from the live
 * toggle when called.
 */
#include "presentation/ScanlineLoader.h"

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(ScanlineLoader);

void ScanlineLoader::describe(engine::ClassBuilder<ScanlineLoader>& c) {
    c.method("SetScanlines", &ScanlineLoader::SetScanlines);
}

void ScanlineLoader::onEnable() { show(Settings::getScanLinesPref() != 0); }

void ScanlineLoader::SetScanlines() {
    const engine::SceneObject* o = engine::Engine::instance().find("ScanLinesToggle");
    const auto* toggle = o ? o->getComponent<engine::ui::Toggle>() : nullptr;
    // A missing object or toggle counts as off. The preference is neither read nor written here.
    show(toggle && toggle->isOn);
}

void ScanlineLoader::show(bool on) {
    auto* image = getComponent<engine::ui::Graphic>();
    if (!image) return;
    image->setEnabled(on);
}

} // namespace hivebreak
