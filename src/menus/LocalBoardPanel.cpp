/*
 * Shows the local records for the carousel's current sector. open() uses the sector index to pick
 * the board id and the title, describeBoard() lays the entries out as one text, and the selection
 * moves to the panel until close() gives it back. The texts are written once per opening, so a
 * later change of language shows only at the next one.
 */
#include "menus/LocalBoardPanel.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "menus/SwitchSectorScript.h"
#include "mission/ChallengeManager.h"
#include "platform/Localizer.h"
#include "progress/LocalRecords.h"

namespace hivebreak {

HB_COMPONENT(LocalBoardPanel);

namespace {

// An empty reference or an object without a Text is passed over, so a panel may lack either.
void setText(const engine::ObjectRef& ref, const std::string& text) {
    if (engine::SceneObject* o = ref.get())
        if (auto* t = o->getComponent<engine::ui::Text>()) t->text = text;
}

} // namespace

void LocalBoardPanel::describe(engine::ClassBuilder<LocalBoardPanel>& c) {
    c.field("carousel", &LocalBoardPanel::carousel)
        .field("boards", &LocalBoardPanel::boards)
        .field("title", &LocalBoardPanel::title)
        .field("rows", &LocalBoardPanel::rows)
        .field("firstSelected", &LocalBoardPanel::firstSelected)
        .field("emptyKey", &LocalBoardPanel::emptyKey);
    c.method("open", &LocalBoardPanel::open).method("close", &LocalBoardPanel::close);
}

std::string LocalBoardPanel::describeBoard(const std::string& boardId, const std::string& emptyLine) {
    const std::vector<LocalRecords::BoardEntry>& entries = LocalRecords::instance().board(boardId);
    if (entries.empty()) return emptyLine;
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LocalRecords::BoardEntry& e = entries[i];
        char line[160];
        // Fixed widths line the columns up in a monospaced font. For the first entry, 42 kills
        // become " 1.    42", followed by the time. The character is padded or cut to nine
        // characters: "Commando" gains one space, "Scientist" just fits. A line too long for the
        // buffer is cut.
        std::snprintf(line, sizeof line, "%2zu. %5d  %s  %-9.9s %s", i + 1, e.kills,
                      ChallengeManager::convertToTime(e.time).c_str(), e.character.c_str(), e.date.c_str());
        if (i) text += "\n";
        text += line;
    }
    return text;
}

void LocalBoardPanel::open() {
    // A second open would store the panel's own control in before_, and close() would then select
    // a hidden control.
    if (object().activeInHierarchy()) return;
    const SwitchSectorScript* c = carousel.get();
    // Without a carousel the first board is shown, under an empty title.
    const int sector = c ? c->index : 0;
    platform::Localizer& words = platform::Localizer::instance();
    // A sector with no board id of its own gets the empty line.
    const bool known = sector >= 0 && static_cast<std::size_t>(sector) < boards.size();
    setText(title, c && static_cast<std::size_t>(sector) < c->titles.size() ? words.text(c->titles[sector]) : "");
    setText(rows, known ? describeBoard(boards[sector], words.text(emptyKey)) : words.text(emptyKey));
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    before_ = events ? events->selected() : nullptr;
    object().setActive(true);
    if (events) events->setSelected(firstSelected.get());
}

void LocalBoardPanel::close() {
    if (!object().activeInHierarchy()) return;
    object().setActive(false);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->setSelected(before_.get());
}

} // namespace hivebreak
