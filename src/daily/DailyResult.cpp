/*
 * Follows a daily run in an endless mission and records its result. onFrame does nothing until the
 * chooser holds a date, then calls DailyBoard::begin once play starts and, for a counted run,
 * finish when it is over. The flags begun_ and finished_ make each step happen once.
 */
#include "daily/DailyResult.h"

#include <cmath>

#include "daily/DailyBoard.h"
#include "daily/DailySeed.h"
#include "flow/LevelSelectionScript.h"
#include "mission/ChallengeManager.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"

namespace hivebreak::daily {

HB_COMPONENT(DailyResult);

void DailyResult::describe(engine::ClassBuilder<DailyResult>& c) {
    c.field("label", &DailyResult::label).field("countedKey", &DailyResult::countedKey);
    c.field("notCountedKey", &DailyResult::notCountedKey);
}

void DailyResult::onFrame() {
    if (finished_) return;
    const LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!chooser || chooser->dailyDate.empty()) return;
    if (!manager_) manager_ = ChallengeManager::find();
    const ChallengeManager* m = manager_.get();
    if (!m || !m->isEndless()) return;
    DailyBoard board(platform::PreferenceStore::instance());
    const std::string world = DailySeed::worldOf(chooser->levelName);
    if (!begun_) {
        // The attempt is spent once the run is under way, so leaving it gives no second try.
        if (!m->isGamePlaying) return;
        // Without this flag the next frame would call begin again, find the day spent and turn
        // counts_ off.
        begun_ = true;
        counts_ = board.begin(world, chooser->dailyDate);
        if (engine::ui::Text* t = label.get()) {
            t->text = platform::Localizer::instance().text(counts_ ? countedKey : notCountedKey);
            t->object().setActive(true);
        }
    }
    if (!m->isRunOver()) return;
    finished_ = true;
    const float seconds = m->runTime();
    // 83.456 seconds become 8345. NaN, infinite and negative times become 0, as finish refuses a
    // negative one.
    const int hundredths = std::isfinite(seconds) && seconds > 0.0f ? static_cast<int>(std::floor(seconds * 100.0f)) : 0;
    // An abandoned first attempt still has time -1, so without counts_ the board would accept a
    // later run's result for it.
    if (counts_) board.finish(world, chooser->dailyDate, m->runKills(), hundredths);
}

} // namespace hivebreak::daily
