#include "panels/EndlessBoardPlace.h"

#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"
#include "platform/Localizer.h"
#include "services/RunningPlatform.h"

namespace hivebreak {

HB_COMPONENT(EndlessBoardPlace);

void EndlessBoardPlace::describe(engine::ClassBuilder<EndlessBoardPlace>& c) {
    c.field("placeKey", &EndlessBoardPlace::placeKey).field("outsideKey", &EndlessBoardPlace::outsideKey);
}

void EndlessBoardPlace::onStart() {
    if (RunningPlatform::isMobile()) {
        object().setActive(false);
        return;
    }
    manager_ = ChallengeManager::find();
    showOnceTheRunIsSaved();
}

void EndlessBoardPlace::onFrame() { showOnceTheRunIsSaved(); }

// The place is known once the run's statistics are saved, which posts it to the board.
void EndlessBoardPlace::showOnceTheRunIsSaved() {
    const ChallengeManager* m = manager_.get();
    if (shown_ || !m || !m->statsSaved || m->isPractice) return;
    shown_ = true;
    auto* text = getComponent<engine::ui::Text>();
    if (!text) return;
    // A daily run has its own board, shown on the carousel.
    if (!m->onBoards()) {
        text->text.clear();
        return;
    }
    platform::Localizer& words = platform::Localizer::instance();
    if (m->boardPlace <= 0) {
        text->text = words.text(outsideKey);
        return;
    }
    text->text = platform::Localizer::fill(words.text(placeKey), std::to_string(m->boardPlace));
}

} // namespace hivebreak
