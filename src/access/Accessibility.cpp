/*
 * Keeps on/off switches as integers in the preference store and turns one of them, the outlines,
 * into renderer state. Nothing is cached here: both writers store, save, then call apply(), and
 * readers ask the store again on each call.
 */
#include "access/Accessibility.h"

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/render/Renderer.h"
#include "platform/PreferenceStore.h"

namespace hivebreak::access {

const char* Accessibility::key(Setting s) {
    switch (s) {
    case Setting::NoShake: return "AccessNoShake";
    case Setting::NoFlashes: return "AccessNoFlashes";
    case Setting::Outlines: return "AccessOutlines";
    case Setting::LargeHud: return "AccessLargeHud";
    case Setting::SlowPractice: return "AccessSlowPractice";
    }
    return "";
}

// Only exactly 1 counts as on; a stored 2 reads as off.
bool Accessibility::isOn(Setting s) { return platform::PreferenceStore::instance().getInt(key(s)) == 1; }

void Accessibility::set(Setting s, bool on) {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    store.setInt(key(s), on ? 1 : 0);
    store.save();
    apply();
}

bool Accessibility::presetOn() {
    for (Setting s : kAll)
        if (!isOn(s)) return false;
    return true;
}

void Accessibility::setPreset(bool on) {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    for (Setting s : kAll) store.setInt(key(s), on ? 1 : 0);
    store.save();
    apply();
}

void Accessibility::apply() {
    // A setting can be stored with no engine or renderer present; there is then nothing to update.
    if (!engine::Engine::exists()) return;
    auto* renderer = engine::Engine::instance().system<engine::render::Renderer>();
    if (!renderer) return;
    // With outlines off the empty mask is still handed over, replacing the one set before.
    const engine::LayerMask mask = outlines() ? engine::Layers::table().mask({"Enemy", "EnemyAmmo"}) : engine::LayerMask::none();
    renderer->setLayerOutline(mask.bits, kOutlineColour);
}

} // namespace hivebreak::access
