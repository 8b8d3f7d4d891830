#pragma once
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
class Localizer;
}

namespace hivebreak {

class AutoText;

// A carousel of worlds (or of their endless missions): one shown at a time, its picture
// fading out and in on each move, locked ones shown with the locked picture and texts. The
// arrays run in parallel; targetScenes sets how many sectors there are. A sector whose first
// mission has no level file yet is "coming soon": shown, but it cannot be entered.
class SwitchSectorScript : public engine::Component {
public:
    int targetScene = 0;                    // the scene of the shown sector
    std::vector<int> targetScenes;          // each sector's scene (build index)
    std::vector<engine::AssetRef<engine::render::SpriteSheet>> images; // each sector's picture
    std::vector<std::string> titles;        // localization keys
    std::vector<std::string> descriptions;  // localization keys
    std::vector<std::string> levelsToUnlockSectors; // a level key whose 1 opens it, or "none"
    bool isEndlessSelection = false;
    std::vector<std::string> endlessLevels; // endless carousel: each sector's level name
    // Each sector's first mission ("Desert/00"); its level file missing makes the sector
    // "coming soon". The endless carousel checks endlessLevels instead. Empty: not checked.
    std::vector<std::string> firstLevels;
    std::string comingSoonDescription;      // localization key shown for a "coming soon" sector
    engine::ComponentRef<engine::ui::Text> TitleArea;
    engine::ComponentRef<AutoText> SectorDescription;
    engine::ComponentRef<engine::ui::Image> image;
    engine::AssetRef<engine::render::SpriteSheet> lockedImage;
    std::string LockedSector;               // localization key of a locked sector's title
    std::string LockedDescription;          // localization key of a locked sector's description
    engine::ComponentRef<engine::ui::Text> highScoreText; // endless: the shown sector's high score
    std::string highScoreKey;               // its template, "{x}" the score
    int index = 0;                          // the shown sector

    static void describe(engine::ClassBuilder<SwitchSectorScript>& c);
    // index += val, wrapping both ways (0 refreshes), then fades the new sector in.
    void MoveIndex(int val);
    // Enters the shown sector when it is open and has missions; the endless carousel first
    // sets the chooser's levelName to the sector's endless level.
    void goBackToScene();
    // Rewrites the shown sector's title and description in the service's language.
    void OnChangeLanguage(platform::Localizer& thisLanguageManager);
    // The sector opens on a fresh install or by its unlock key.
    bool isUnlocked(int sector) const;
    // The sector has its first mission's level file.
    bool hasMissions(int sector) const;
    int sectorCount() const { return static_cast<int>(targetScenes.size()); }

    void onEnable() override;
    void onDisable() override;

private:
    engine::Sequence FadeOut();
    engine::Sequence FadeIn();
    void fillSector(bool typeDescription);
    void setAlpha(float alpha);
    engine::Subscription languageChanged_;
};

} // namespace hivebreak
