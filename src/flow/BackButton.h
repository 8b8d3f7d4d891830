#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "flow/Scenes.h"

namespace hivebreak {

// A button that goes to a configured scene through the loading overlay, at time scale 1.
class BackButton : public engine::Component {
public:
    Scenes::scenes targetScene = Scenes::scenes::MainMenu;

    static void describe(engine::ClassBuilder<BackButton>& c);
    // Time scale 1, then a background load of targetScene handed to the overlay.
    void goBackToScene();
    void TargetMayan() { targetScene = Scenes::scenes::MayanSelection; }
    void TargetDesert() { targetScene = Scenes::scenes::DesertSelection; }
    void TargetCity() { targetScene = Scenes::scenes::SkycraperSelection; }
    void TargetSpace() { targetScene = Scenes::scenes::SpaceSelection; }
    void Credits() { targetScene = Scenes::scenes::CreditsScene; }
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
