#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace hivebreak {
class SwitchSectorScript;
}

namespace hivebreak::daily {

// On a text of the endless carousel: the shown world's daily run, today's result and the
// last seven days' kills (newest first, "-" for a day not played). Empty on a locked world.
class DailyPanel : public engine::Component {
public:
    engine::ComponentRef<SwitchSectorScript> carousel;
    std::string todayKey = "Daily.Today";         // "{x}": today's kills
    std::string notPlayedKey = "Daily.NotPlayed"; // today has no attempt yet
    std::string weekKey = "Daily.Week";           // "{x}": the seven days' kills

    static void describe(engine::ClassBuilder<DailyPanel>& c);
    // The text for the shown world and today.
    void refresh();
    // The text for `world` on `today` (two lines).
    std::string describeWeek(const std::string& world, const std::string& today);

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    int shownIndex_ = -1;
    engine::Subscription languageChanged_;
};

} // namespace hivebreak::daily
