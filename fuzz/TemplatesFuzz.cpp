// Templates, levels and scenes: any bytes as a template or scene file. The loader must report
// errors, never crash; a tree it accepts must also copy into a live scene and run.
#include "FuzzSupport.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ObjectLoader.h"
#include "engine/TagSetup.h"
#include "engine/Template.h"
#include "engine/audio/AudioSetup.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/render/RenderSetup.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    // The game's systems on the real assets, so references to other templates, sheets and
    // sounds resolve as in a mission; drawing and sound are the silent kinds.
    platform::PreferenceStore::Installation prefs(std::make_unique<platform::PreferenceStore>());
    engine::Engine e(hbfuzz::engineOn(hbfuzz::kAssets));
    static const bool tagged = engine::TagSetup::install(e.resources()).ok();
    hbfuzz::expect(tagged, "the real tags load");
    engine::input::Input::instance();
    platform::GamepadInput::instance();
    engine::render::RenderSetup::installNull(e);
    hbfuzz::expect(engine::physics::PhysicsSetup::install(e).ok(), "the real physics settings load");
    engine::audio::AudioSetup::install(e, true);

    auto json = engine::parseJson(text, "Prefabs/Fuzz.json");
    if (!json) return 0;
    if (auto tree = engine::ObjectLoader::readTree(json.value(), "Prefabs/Fuzz.json", &e.resources())) {
        engine::Template t(tree.value(), "Prefabs/Fuzz");
        e.instantiate(t);
        for (int frame = 0; frame < 3; ++frame) e.tick(1.0f / 30.0f);
    }
    (void)engine::ObjectLoader::readScene(json.value(), "Scenes/Fuzz.json", &e.resources());
    return 0;
}
