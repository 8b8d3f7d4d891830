#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "mission/MissionTypes.h"

namespace hivebreak {

class LevelSelectionScript;

// On a mission button: what its brief says. The button calls setActiveDescription, then
// setSelectedLevel with its level name.
class LevelDescription : public engine::Component {
public:
    bool overrideDescription = false; // true: the brief is the text under descriptionKey
    std::string descriptionKey;
    mission::LevelMode mode = mission::LevelMode::TimeLimit; // picks the "LevelDescription." template
    std::vector<std::string> values; // [0] fills "{x}", [1] fills "{y}"; as in the level's manager
    std::string nameKey;             // localization key of the mission's name ("Mission.Mayan01")
    engine::ComponentRef<LevelSelectionScript> chooser;

    static void describe(engine::ClassBuilder<LevelDescription>& c);
    // This button's brief in the current language.
    std::string composeDescription() const;
    // Stores the brief as the chooser's activeDescription, with the mission's name and rule
    // ("Mission.Mode." + the mode) as its activeTitle and activeRule.
    void setActiveDescription();
    // chooser.setLevel(level).
    void setSelectedLevel(const std::string& level);
    // The button's click: setActiveDescription, then setSelectedLevel with the level of the
    // button's CheckLevelUnlock (so a mission button names its level once).
    void choose();

    void onCreate() override;

private:
    LevelSelectionScript* liveChooser();
};

} // namespace hivebreak
