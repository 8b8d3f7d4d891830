#include "practice/PracticeClock.h"

#include "access/Accessibility.h"
#include "engine/Engine.h"
#include "flow/LevelSelectionScript.h"
#include "mission/ChallengeManager.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "practice/PracticeRecord.h"
#include "practice/PracticeTime.h"

namespace hivebreak::practice {

HB_COMPONENT(PracticeClock);

void PracticeClock::describe(engine::ClassBuilder<PracticeClock>& c) {
    c.field("timerText", &PracticeClock::timerText).field("bestText", &PracticeClock::bestText);
    c.field("bestKey", &PracticeClock::bestKey).field("newBestKey", &PracticeClock::newBestKey);
    c.field("slowKey", &PracticeClock::slowKey);
}

std::string PracticeClock::currentLevel() {
    const LevelSelectionScript* chooser = LevelSelectionScript::instance();
    return chooser ? chooser->levelName : std::string();
}

void PracticeClock::show(engine::ComponentRef<engine::ui::Text>& text, bool on) {
    if (engine::ui::Text* t = text.get(); t && t->object().activeSelf() != on) t->object().setActive(on);
}

void PracticeClock::onLateFrame() {
    if (!manager_) manager_ = ChallengeManager::find();
    const ChallengeManager* m = manager_.get();
    if (!m || !m->isPractice) return;
    show(timerText, true);
    // Slow practice slows the window's pace while the mission runs, not the game's clock: its
    // frames stay whole, so the run (and its replay) plays exactly as at full speed. The pause
    // panel and the end run at full pace.
    engine::Time& time = engine::Engine::instance().time();
    const float speed = access::Accessibility::practicePace();
    const bool slow = speed != 1.0f;
    time.setPace(slow && m->isGamePlaying && !m->isDecided() ? speed : 1.0f);
    // The frame's own length, not the scaled one: the count is of fixed frames.
    const int rate = framesPerSecond(time.unscaledDeltaTime());
    elapsed_ = hundredths(m->playedFrames(), rate);
    if (engine::ui::Text* t = timerText.get())
        t->text = formatHundredths(elapsed_) + (slow ? platform::Localizer::instance().text(slowKey) : std::string());
    if (!m->isDecided() || recorded_) return;
    recorded_ = true;
    bool isNew = false;
    // A slowed run is not timed against the full-speed ones.
    if (m->result == ChallengeManager::ChallengeResult::cleared && !slow)
        isNew = PracticeRecord::offer(platform::PreferenceStore::instance(), currentLevel(), static_cast<int>(elapsed_));
    writeBest(isNew);
}

void PracticeClock::onRemove() {
    // Leaving the mission from its pause panel gives the menus their full pace back.
    engine::Engine::instance().time().setPace(1.0f);
}

void PracticeClock::writeBest(bool isNew) {
    auto best = PracticeRecord::best(platform::PreferenceStore::instance(), currentLevel());
    engine::ui::Text* t = bestText.get();
    if (!t || !best) return;
    const std::string line = platform::Localizer::instance().text(isNew ? newBestKey : bestKey);
    t->text = platform::Localizer::fill(line, formatHundredths(*best));
    show(bestText, true);
}

} // namespace hivebreak::practice
