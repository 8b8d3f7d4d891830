#pragma once

namespace hivebreak {

// The scenes of the game by build index.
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
};

} // namespace hivebreak
