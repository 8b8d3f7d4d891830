#pragma once
#include <memory>

#include "engine/FieldTraits.h"
#include "engine/SceneLoadOperation.h"

namespace hivebreak {

// The scenes of the game by build index; `scenes` names them in data (BackButton.targetScene).
struct Scenes {
    enum class scenes {
        IntroLoading = 0, MainMenu = 1, SectorSelection = 2, MayanSelection = 3, SkycraperSelection = 4,
        DesertSelection = 5, SpaceSelection = 6, EndlessSectorSelection = 7, GameScene = 8, CreditsScene = 9,
        EndingScene = 10
    };
    static constexpr int IntroLoading = 0;
    static constexpr int MainMenu = 1;
    static constexpr int SectorSelection = 2;
    static constexpr int MayanSelection = 3;
    static constexpr int SkycraperSelection = 4;
    static constexpr int DesertSelection = 5;
    static constexpr int SpaceSelection = 6;
    static constexpr int EndlessSectorSelection = 7;
    static constexpr int GameScene = 8;
    static constexpr int CreditsScene = 9;
    static constexpr int EndingScene = 10;

    // True if the running engine's scene table holds scene `index` (a test's small table may
    // lack some of the indices above).
    static bool exists(int index);
    // A background load of scene `index`; nullptr, with one error line
    // naming the scene, when the table does not hold it.
    static std::shared_ptr<engine::SceneLoadOperation> loadAsync(int index);
    // Replaces the current scene with scene `index` at the end of the frame; a scene the table
    // does not hold is logged and nothing changes.
    static void load(int index);
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::Scenes::scenes> {
    using S = hivebreak::Scenes::scenes;
    static constexpr std::array<std::pair<std::string_view, S>, 11> values{
        {{"IntroLoading", S::IntroLoading}, {"MainMenu", S::MainMenu}, {"SectorSelection", S::SectorSelection},
         {"MayanSelection", S::MayanSelection}, {"SkycraperSelection", S::SkycraperSelection},
         {"DesertSelection", S::DesertSelection}, {"SpaceSelection", S::SpaceSelection},
         {"EndlessSectorSelection", S::EndlessSectorSelection}, {"GameScene", S::GameScene},
         {"CreditsScene", S::CreditsScene}, {"EndingScene", S::EndingScene}}};
};
