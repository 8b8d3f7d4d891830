// Animation controllers: any bytes as assets/Animations/<path>.json, on the real sheets. The
// loader must report errors, never crash; a controller it accepts must play: an animator on a
// sprite runs every state for a few frames, and through a step far longer than the state.
#include "FuzzSupport.h"

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ObjectLoader.h"
#include "engine/Template.h"
#include "engine/anim/AnimationControllerLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    auto json = engine::parseJson(text, "Animations/Fuzz.json");
    if (!json) return 0;

    engine::Engine e(hbfuzz::engineOn(hbfuzz::kAssets));
    engine::render::RenderSetup::installNull(e);
    auto controller = engine::anim::AnimationControllerLoader::read(json.value(), "Animations/Fuzz.json", e.resources());
    if (!controller) return 0;
    const auto& c = *controller.value();
    hbfuzz::expect(c.defaultState().empty() || c.state(c.defaultState()), "the default state is one of the states");
    for (const auto& st : c.states())
        for (float part : {0.0f, 0.5f, 1.0f, 2.0f}) {
            std::size_t shown = st.frameAt(st.length * part);
            hbfuzz::expect(st.frames.empty() || shown < st.frames.size(), "the frame shown is one of the state's");
        }

    // Played as a template plays it: a sprite and an animator naming the controller.
    e.resources().store<engine::anim::AnimationController>("Animations/Fuzz", controller.value());
    static const engine::Json actor =
        engine::parseJson(R"({"name": "Actor", "components": [{"type": "Sprite"},
                             {"type": "Animator", "controller": "Animations/Fuzz"}]})",
                          "actor")
            .value();
    auto tree = engine::ObjectLoader::readTree(actor, "actor", &e.resources());
    hbfuzz::expect(tree.ok(), "an animator takes any controller that loads");
    engine::Template t(tree.value(), "");
    auto* animator = e.instantiate(t).getComponent<engine::anim::Animator>();
    e.tick(1.0f / 30.0f);
    // The first states only, so a file of thousands stays quick (the real ones have at most 4).
    constexpr std::size_t kStatesPlayed = 16;
    for (std::size_t i = 0; i < c.states().size() && i < kStatesPlayed; ++i) {
        animator->play(c.states()[i].name);
        for (int frame = 0; frame < 3; ++frame) e.tick(1.0f / 30.0f);
        animator->advance(3600.0f);
        e.tick(1.0f / 30.0f);
    }
    return 0;
}
