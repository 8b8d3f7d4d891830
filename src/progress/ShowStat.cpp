/*
 * Reads one statistic through StatsUtil and writes it in decimal into the text element of the same
 * object, doing nothing when there is no such element.
 */
#include "progress/ShowStat.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "progress/StatsUtil.h"

namespace hivebreak {

HB_COMPONENT(ShowStat);

void ShowStat::describe(engine::ClassBuilder<ShowStat>& c) {
    c.field("statToShow", &ShowStat::statToShow);
    c.method("setText", &ShowStat::setText);
}

void ShowStat::setText() {
    if (auto* text = getComponent<engine::ui::Text>()) text->text = std::to_string(StatsUtil::getStat(statToShow));
}

} // namespace hivebreak
