/*
 * Fills a text with the daily results of the world the carousel shows. onFrame compares the
 * carousel's index with the one last drawn and calls refresh on a change, as does a language
 * change while the panel is enabled. refresh picks the world, and describeWeek builds the two
 * lines from the DailyBoard.
 */
#include "daily/DailyPanel.h"

#include "daily/DailyBoard.h"
#include "daily/DailySeed.h"
#include "engine/ui/Text.h"
#include "menus/SwitchSectorScript.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"

namespace hivebreak::daily {

HB_COMPONENT(DailyPanel);

void DailyPanel::describe(engine::ClassBuilder<DailyPanel>& c) {
    c.field("carousel", &DailyPanel::carousel).field("todayKey", &DailyPanel::todayKey);
    c.field("notPlayedKey", &DailyPanel::notPlayedKey).field("weekKey", &DailyPanel::weekKey);
    c.method("refresh", &DailyPanel::refresh);
}

void DailyPanel::onEnable() {
    // Forgets the last index so the next frame redraws, which picks up a run played since the
    // panel was last shown.
    shownIndex_ = -1;
    languageChanged_ = platform::Localizer::instance().languageChanged.subscribe([this](platform::Localizer&) { refresh(); });
}

void DailyPanel::onDisable() { languageChanged_.reset(); }

void DailyPanel::onFrame() {
    if (const SwitchSectorScript* shown = carousel.get(); shown && shown->index != shownIndex_) refresh();
}

std::string DailyPanel::describeWeek(const std::string& world, const std::string& today) {
    platform::Localizer& texts = platform::Localizer::instance();
    const auto fill = &platform::Localizer::fill;
    const DailyBoard board(platform::PreferenceStore::instance());
    std::string shown;
    if (auto entry = board.day(world, today)) shown = fill(texts.text(todayKey), std::to_string(entry->kills));
    else shown = texts.text(notPlayedKey);
    std::string days;
    // Walks the dates itself because DailyBoard::week leaves out unplayed days, and each needs its
    // "-": 12 kills today, none yesterday and 7 the day before start the list as "12 - 7".
    for (int back = 0; back < DailyBoard::kDaysShown; ++back) {
        auto date = DailySeed::daysBefore(today, back);
        if (!date) break;
        auto entry = board.day(world, *date);
        if (!days.empty()) days += " ";
        days += entry ? std::to_string(entry->kills) : "-";
    }
    return shown + "\n" + fill(texts.text(weekKey), days);
}

void DailyPanel::refresh() {
    auto* text = getComponent<engine::ui::Text>();
    const SwitchSectorScript* shown = carousel.get();
    if (!text || !shown) return;
    // Noted before the lock check, so a locked world is blanked once and not again on each frame.
    shownIndex_ = shown->index;
    const auto i = static_cast<std::size_t>(shown->index);
    if (!shown->isUnlocked(shown->index) || !shown->hasMissions(shown->index) || i >= shown->endlessLevels.size()) {
        text->text.clear();
        return;
    }
    text->text = describeWeek(DailySeed::worldOf(shown->endlessLevels[i]), DailySeed::today());
}

} // namespace hivebreak::daily
