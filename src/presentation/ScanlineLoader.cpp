#include "presentation/ScanlineLoader.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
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
    show(toggle && toggle->isOn);
}

void ScanlineLoader::show(bool on) {
    auto* image = getComponent<engine::ui::Graphic>();
    if (!image) return;
    image->setEnabled(on);
    // Stretched rows would blur into stripes of uneven width: take exactly a screen's rows.
    auto* raw = dynamic_cast<engine::ui::RawImage*>(image);
    if (on && raw && raw->texture) {
        const float rows = static_cast<float>(raw->texture->pixelHeight());
        const float screenRows = static_cast<float>(engine::render::Screen::current().height);
        raw->uvRect = {0.0f, 0.0f, 1.0f, rows > screenRows ? screenRows / rows : 1.0f};
    }
}

} // namespace hivebreak
