/*
 * Turns a mission button's fields into the texts the level chooser holds, then gives the chooser
 * the level's name. A click runs both steps through choose(). Each step gets the chooser from
 * liveChooser() and does nothing when there is none. The texts are in the language loaded at the
 * time of the call.
 */
#include "menus/LevelDescription.h"

#include "engine/Engine.h"
#include "flow/LevelSelectionScript.h"
#include "mission/LocalizedMissionBrief.h"
#include "platform/Localizer.h"
#include "progress/CheckLevelUnlock.h"

namespace hivebreak {

HB_COMPONENT(LevelDescription);

void LevelDescription::describe(engine::ClassBuilder<LevelDescription>& c) {
    c.field("overrideDescription", &LevelDescription::overrideDescription)
        .field("descriptionKey", &LevelDescription::descriptionKey)
        .field("mode", &LevelDescription::mode)
        .field("values", &LevelDescription::values)
        .field("nameKey", &LevelDescription::nameKey);
    c.method("setActiveDescription", &LevelDescription::setActiveDescription)
        .method("setSelectedLevel", &LevelDescription::setSelectedLevel)
        .method("choose", &LevelDescription::choose);
}

void LevelDescription::onCreate() { chooser = liveChooser(); }

// Keeps the found chooser for later calls and looks it up again once the reference is empty or its
// object is about to be removed.
LevelSelectionScript* LevelDescription::liveChooser() {
    // The scene's own chooser copy gives way to the persistent one: ask for the live one.
    if (!chooser || chooser->object().removalPending()) chooser = LevelSelectionScript::instance();
    return chooser.get();
}

std::string LevelDescription::composeDescription() const {
    // The override text is used as it stands; values fill only the mode's template below.
    if (overrideDescription) return platform::Localizer::instance().text(descriptionKey);
    return LocalizedMissionBrief::getTranslatedBrief("LevelDescription." + std::string(engine::enumName(mode)), values);
}

void LevelDescription::setActiveDescription() {
    LevelSelectionScript* c = liveChooser();
    if (!c) return;
    platform::Localizer& localizer = platform::Localizer::instance();
    c->activeDescription = composeDescription();
    // An empty nameKey writes an empty title, so the title of a mission chosen earlier does not
    // stay.
    c->activeTitle = nameKey.empty() ? std::string() : localizer.text(nameKey);
    c->activeRule = localizer.text("Mission.Mode." + std::string(engine::enumName(mode)));
}

void LevelDescription::setSelectedLevel(const std::string& level) {
    if (auto* c = liveChooser()) c->setLevel(level);
}

} // namespace hivebreak

namespace hivebreak {

void LevelDescription::choose() {
    const auto* unlock = getComponent<CheckLevelUnlock>();
    if (!unlock) return;
    // The texts go in first, so that setLevel already finds this mission's brief in the chooser.
    setActiveDescription();
    setSelectedLevel(unlock->levelName);
}

} // namespace hivebreak
