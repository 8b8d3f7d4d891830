#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace hivebreak {

// The start-up work every way into the game shares: the fresh-install defaults and the
// deployments counter, the audio manager, the loading overlay and the language chosen at
// start. The start-up scene carries these templates; a run that skips it (a mission asked
// for on the command line) makes them with prepare().
struct StartUp {
    // The templates, in the order they must be created (defaults before anything reads them).
    static constexpr std::array<std::string_view, 4> templates{
        "Prefabs/Flow/Progress", "Prefabs/Audio/AudioManager", "Prefabs/Flow/LoadingOverlay",
        "Prefabs/Menus/LanguageAtStart"};
    // Creates each template in the active scene (the survivors then keep themselves across
    // scene changes). An error names the template that does not load; those before it exist.
    static engine::Status<std::string> prepare();
};

} // namespace hivebreak
