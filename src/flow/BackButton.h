#pragma once
#include <string_view>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "flow/Scenes.h"

namespace hivebreak {

// On buttons that leave a menu or a mission: back to `targetScene`, or from a mission to its
// world's mission list, always behind the loading overlay and at normal speed (a paused
// mission runs at time scale 0).
class BackButton : public engine::Component {
public:
    Scenes::scenes targetScene = Scenes::scenes::MainMenu;

    static void describe(engine::ClassBuilder<BackButton>& c);
    // Time scale 1, then loads targetScene.
    void goBackToScene();
    // Time scale 1, then from the mission (the object tagged "Map") to the main menu for an
    // endless mission, else to the mission list of the world its display name names; a
    // mission whose name names no world stays.
    void goToSelection();
    // Stores the options (Settings::SaveSettings).
    void saveSettings();
    void TargetMayan() { targetScene = Scenes::scenes::MayanSelection; }
    void TargetDesert() { targetScene = Scenes::scenes::DesertSelection; }
    void TargetCity() { targetScene = Scenes::scenes::SkycraperSelection; }
    void TargetSpace() { targetScene = Scenes::scenes::SpaceSelection; }
    void Credits() { targetScene = Scenes::scenes::CreditsScene; }

    // The mission lists a display name leads back to: "Jungle", "Desert", "City", "Space" in
    // that order, one scene per word found (a real mission names exactly one).
    static std::vector<int> worldSelectionScenes(std::string_view displayName);
};

} // namespace hivebreak
