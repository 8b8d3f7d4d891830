// Animation controllers: any bytes as assets/Animations/<path>.json, on the real sheets. The
// loader must report errors, never crash; a controller it accepts must play: every state's
// frames and tracks can be sampled across its length.
#include "FuzzSupport.h"

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationControllerLoader.h"
#include "engine/render/SpriteSheetLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    // Kept across inputs: the real sheets never change, so only the first load reads them.
    static engine::Resources resources(hbfuzz::kAssets);
    static const bool sheets = [] {
        resources.registerLoader<engine::render::SpriteSheet>(&engine::render::SpriteSheetLoader::load);
        return true;
    }();
    (void)sheets;
    auto json = engine::parseJson(text, "Animations/Fuzz.json");
    if (!json) return 0;
    auto controller = engine::anim::AnimationControllerLoader::read(json.value(), "Animations/Fuzz.json", resources);
    if (!controller) return 0;
    const auto& c = *controller.value();
    hbfuzz::expect(c.defaultState().empty() || c.state(c.defaultState()), "the default state is one of the states");
    for (const auto& st : c.states()) {
        for (float part : {0.0f, 0.5f, 1.0f, 2.0f}) {
            const float t = st.length * part;
            std::size_t shown = st.frameAt(t);
            hbfuzz::expect(st.frames.empty() || shown < st.frames.size(), "the frame shown is one of the state's");
            for (const auto& track : st.tracks) (void)track.sample(t);
        }
    }
    return 0;
}
