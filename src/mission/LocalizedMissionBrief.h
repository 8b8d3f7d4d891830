#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"
#include "mission/MissionTypes.h"

namespace platform {
class Localizer;
}

namespace hivebreak {

// A mission's brief on a text element, written from its mode's template in the current
// language and rewritten when the language changes.
class LocalizedMissionBrief : public engine::Component {
public:
    mission::LevelMode mode = mission::LevelMode::TimeLimit;
    std::vector<std::string> values; // [0] fills "{x}", [1] fills "{y}"
    engine::ComponentRef<engine::ui::Text> textObject;

    static void describe(engine::ClassBuilder<LocalizedMissionBrief>& c);
    // The text under `key` with every "{x}" replaced by values[0] and every "{y}" by
    // values[1]; a placeholder without its value is left as it is.
    static std::string getTranslatedBrief(const std::string& key, const std::vector<std::string>& values);
    // Rewrites the text in the service's language.
    void OnChangeLanguage(platform::Localizer& languageManager);

    void onStart() override;
    void onRemove() override;

private:
    engine::Subscription languageChanged_;
};

} // namespace hivebreak
