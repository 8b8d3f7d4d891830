/*
 * Lists the kept replays one group at a time, a page of reused rows over a longer list, and lets
 * the chosen one be watched or its path copied. onEnable() reads the groups from the disk into
 * entries_, and tabs, wheel, keys and pad then only move group_, top_ (the entry on the page's
 * first row) and chosen_ (an index into the group's entries, not into the page). Each such change
 * ends in refresh(), which redraws rows, arrows, buttons, status and navigation links from that
 * state. watch() hands the chosen replay to a listener if there is one, otherwise to the running
 * game's ReplayWatch.
 */
#include "replay/ReplaysScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "hud/HUDScript.h"
#include "platform/Clipboard.h"
#include "platform/Localizer.h"
#include "platform/PreferenceStore.h"
#include "flow/Scenes.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayWatch.h"

namespace replay {

HB_COMPONENT(ReplaysScreen);

namespace {

// A child that is missing or has no Text is passed over, so a row template may leave a part out.
void setText(engine::SceneObject& rowObject, const char* child, const std::string& text) {
    if (engine::SceneObject* part = rowObject.find(child))
        if (auto* t = part->getComponent<engine::ui::Text>()) t->text = text;
}

// setActive() is called only on a real change, since refresh() comes through here after every
// move. An empty reference is ignored.
void show(const engine::ObjectRef& ref, bool on) {
    if (engine::SceneObject* o = ref.get(); o && o->activeSelf() != on) o->setActive(on);
}

// The path is shown above the reason already: the reason goes on without it.
std::string withoutPath(const std::string& why, const std::string& file) {
    // The 2 skips the colon and the space: for the file "a.hbreplay", "a.hbreplay: cut short"
    // becomes "cut short". A reason without that prefix comes back whole.
    return why.starts_with(file + ": ") ? why.substr(file.size() + 2) : why;
}

} // namespace

void ReplaysScreen::describe(engine::ClassBuilder<ReplaysScreen>& c) {
    c.field("row", &ReplaysScreen::row).field("list", &ReplaysScreen::list).field("visibleRows", &ReplaysScreen::visibleRows);
    c.field("tabs", &ReplaysScreen::tabs).field("empty", &ReplaysScreen::empty);
    c.field("moreAbove", &ReplaysScreen::moreAbove).field("moreBelow", &ReplaysScreen::moreBelow);
    c.field("path", &ReplaysScreen::path).field("status", &ReplaysScreen::status);
    c.field("watchButton", &ReplaysScreen::watchButton).field("copyButton", &ReplaysScreen::copyButton);
    c.field("backButton", &ReplaysScreen::backButton);
    c.field("worlds", &ReplaysScreen::worlds).field("endlessNames", &ReplaysScreen::endlessNames);
    c.field("folder", &ReplaysScreen::folder);
    c.method("showGroup", &ReplaysScreen::showGroup).method("watch", &ReplaysScreen::watch);
    c.method("copyPath", &ReplaysScreen::copyPath).method("scrollBy", &ReplaysScreen::scrollBy);
}

// A folder set on the component wins over the data folder's "replays". The result is empty when
// the preference store has no folder either, and onEnable() then shows empty groups instead of
// listing a relative path.
std::filesystem::path ReplaysScreen::replaysFolder() const {
    if (!folder.empty()) return folder;
    const std::filesystem::path& data = platform::PreferenceStore::instance().folder();
    return data.empty() ? std::filesystem::path() : data / "replays";
}

void ReplaysScreen::onEnable() {
    engine::SceneObject* rows = list.get();
    if (!row || !rows) {
        engine::Log::warning(object().name() + ": the replays screen needs a row and a list");
        return;
    }
    // Zero would give a page that shows nothing, and a negative count would turn into a huge
    // number in the casts to std::size_t below and in scrollBy().
    visibleRows = std::max(visibleRows, 1);
    // The page's rows are made once; they show whichever entries are on the page.
    for (std::size_t i = rows->childCount(); i < static_cast<std::size_t>(visibleRows); ++i)
        engine::Engine::instance().instantiate(*row, rows).setName("Row" + std::to_string(i));
    const std::filesystem::path where = replaysFolder();
    const ReplayShelf shelf(where, worlds);
    // The disk is read here only: switching tabs uses these lists, so a replay kept while the
    // screen is open shows up when it is next enabled.
    for (int g = 0; g < ReplayShelf::kGroups; ++g)
        entries_[g] = where.empty() ? std::vector<ReplayShelf::Entry>() : shelf.list(static_cast<Group>(g));
    // The verdicts are remembered by path, and the file at a path may have been replaced since the
    // last time.
    problems_.clear();
    wheel_ = 0.0f;
    languageChanged_ = platform::Localizer::instance().languageChanged.subscribe([this](platform::Localizer&) { refresh(); });
    showGroup(0);
}

// The subscription's callback holds this screen, and a disabled one need not redraw on a language
// change.
void ReplaysScreen::onDisable() { languageChanged_.reset(); }

void ReplaysScreen::onFrame() {
    // A touchpad turns the wheel by fractions: they add up to whole rows.
    wheel_ += engine::input::Input::instance().mouse().wheel();
    // The cast cuts toward zero and the rest stays in wheel_: three turns of 0.4 make 1.2, which
    // scrolls one row and leaves 0.2. Turns the other way add up alike.
    const int rows = static_cast<int>(wheel_);
    wheel_ -= static_cast<float>(rows);
    // Away from the player shows the rows above.
    if (rows != 0) scrollBy(-rows);
}

void ReplaysScreen::showGroup(int g) {
    // A number out of range picks the nearest group. The offset, the choice and the note all
    // belong to the group being left, so they are dropped before the redraw.
    group_ = static_cast<Group>(std::clamp(g, 0, ReplayShelf::kGroups - 1));
    top_ = 0;
    chosen_.reset();
    note_.clear();
    refresh();
}

void ReplaysScreen::scrollBy(int rows) {
    const std::size_t count = entries().size();
    const std::size_t page = static_cast<std::size_t>(visibleRows);
    // The last offset that still fills the page: 25 entries on 10 rows give 15, so from 14 a
    // scroll by 3 stops at 15. A list shorter than the page gives 0 and never scrolls.
    const std::size_t last = count > page ? count - page : 0;
    // Signed arithmetic, because top_ plus a negative step would wrap around in std::size_t.
    const long long to = std::clamp(static_cast<long long>(top_) + rows, 0LL, static_cast<long long>(last));
    if (static_cast<std::size_t>(to) == top_) return;
    top_ = static_cast<std::size_t>(to);
    // A row selected by the keys or the pad chooses what scrolls under it.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::SceneObject* selected = events ? events->selected() : nullptr;
    if (selected && list.get() && selected->parent() == list.get()) {
        // The selection stays on the same row object while another entry moves under it. choose()
        // redraws by itself, so refresh() is not needed as well.
        choose(static_cast<int>(selected->siblingIndex()));
        return;
    }
    refresh();
}

// Turns a row of the page into an entry of the group: with top_ at 5, row 2 is entry 7. A row past
// the last entry changes nothing.
void ReplaysScreen::choose(int pageRow) {
    const std::size_t at = top_ + static_cast<std::size_t>(std::max(pageRow, 0));
    if (at >= entries().size()) return;
    // The note tells of the entry chosen before. Choosing the same entry again keeps it.
    if (chosen_ != at) note_.clear();
    chosen_ = at;
    refresh();
}

// The pointer leads into the group's entries, so it must not be kept across a change of group or
// another onEnable(). nullptr when nothing is chosen.
const ReplayShelf::Entry* ReplaysScreen::chosen() const {
    return chosen_ && *chosen_ < entries().size() ? &entries()[*chosen_] : nullptr;
}

// True when the move was dealt with here, false when nothing was done and the selection is still
// to be moved.
bool ReplaysScreen::moveOnRow(int pageRow, engine::ui::MoveDirection direction) {
    using engine::ui::MoveDirection;
    const int g = static_cast<int>(group_);
    switch (direction) {
    case MoveDirection::Left:
    case MoveDirection::Right: {
        const int step = direction == MoveDirection::Left ? -1 : 1;
        // Adding kGroups before the remainder keeps it from going negative: left from group 0
        // gives kGroups - 1, right from the last gives 0.
        showGroup((g + step + ReplayShelf::kGroups) % ReplayShelf::kGroups);
        // The selection stays on the page: on the first row, or on the group's tab when it is empty.
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        engine::SceneObject* rows = list.get();
        // showGroup() has redrawn the page by now, so the first row is already active when it is
        // selected.
        if (events && rows && !entries().empty()) {
            events->setSelected(rows->child(0));
        } else if (events && static_cast<std::size_t>(group_) < tabs.size()) {
            events->setSelected(tabs[static_cast<std::size_t>(group_)].get());
        }
        return true;
    }
    case MoveDirection::Up:
        // Only the page's top row scrolls. The selection stays on it while scrollBy() chooses the
        // entry that arrives there; with nothing left above, the selection goes to the group's
        // tab.
        if (pageRow > 0) return false;
        if (top_ > 0) scrollBy(-1);
        else if (auto* events = engine::ui::EventSystem::current(); events && static_cast<std::size_t>(g) < tabs.size())
            events->setSelected(tabs[static_cast<std::size_t>(g)].get());
        return true;
    case MoveDirection::Down:
        // Scrolls only from the page's last row and while entries remain below: with 10 rows and
        // 25 entries, an offset of 15 is the end.
        if (pageRow + 1 < visibleRows || top_ + static_cast<std::size_t>(visibleRows) >= entries().size()) return false;
        scrollBy(1);
        return true;
    }
    return false;
}

// Why the entry cannot be watched, or an empty string when it can. The check runs when an entry is
// first asked about, which refresh() does for the chosen one alone, so a long list costs nothing
// up front.
const std::string& ReplaysScreen::problemOf(const ReplayShelf::Entry& e) {
    const std::string key = e.file.string();
    auto found = problems_.find(key);
    if (found == problems_.end())
        found = problems_.emplace(key, e.replay ? ReplayCheck::problem(*e.replay, e.file.filename().string())
                                                : withoutPath(e.damage, key)).first;
    return found->second;
}

void ReplaysScreen::watch() {
    const ReplayShelf::Entry* e = chosen();
    // refresh() hides the button in these cases, but this method is also registered by name, so it
    // checks for itself.
    if (!e || !e->replay || !problemOf(*e).empty()) return;
    // A listener takes the request over completely: the game's own watch is then not started.
    if (watchRequested.size() > 0) {
        watchRequested.raise(*e->replay);
        return;
    }
    // Watched in the game, then back to this screen on the main menu.
    ReplayWatch* watch = ReplayWatch::find();
    // begin() also refuses when a watch is already on. The screen then stays as it is, and only
    // the log tells.
    if (!watch || !watch->begin(*e->replay, 0, {hivebreak::Scenes::MainMenu}, kScreenPath))
        engine::Log::message("replays: watching is not available (" + e->file.string() + ")");
}

void ReplaysScreen::copyPath() {
    const ReplayShelf::Entry* e = chosen();
    if (!e) return;
    platform::Localizer& words = platform::Localizer::instance();
    // The note is kept as finished text and covers the entry's problem in the status until another
    // entry or group is chosen.
    note_ = words.text(platform::Clipboard::setText(e->file.string()) ? "Replays.Copied" : "Replays.CouldNotCopy");
    refresh();
}

std::string ReplaysScreen::levelName(const std::string& level) const {
    platform::Localizer& words = platform::Localizer::instance();
    const auto slash = level.find('/');
    if (slash == std::string::npos) return level;
    const std::string world = level.substr(0, slash), name = level.substr(slash + 1);
    // The missions' names are the worlds' own keys ("Mission.Mayan01"); the endless levels'
    // are the endless carousel's.
    if (const std::string key = "Mission." + world + name; words.hasText(key)) return words.text(key);
    // worlds and endlessNames run in parallel: the world at index 2 takes endlessNames[2]. The end
    // check matters when endlessNames is the longer list, as an unknown world would otherwise take
    // a name from it.
    const auto known = std::find(worlds.begin(), worlds.end(), world);
    const auto i = static_cast<std::size_t>(known - worlds.begin());
    if (name == "Endless" && known != worlds.end() && i < endlessNames.size()) return words.text(endlessNames[i]);
    // A level without a known name shows as its raw path, so its row is never blank.
    return level;
}

// Rows are reused as the page scrolls, so each part is written every time, blank ones too;
// otherwise the text of the entry shown before would remain.
void ReplaysScreen::writeRow(engine::SceneObject& r, const ReplayShelf::Entry& e, bool isChosen) const {
    platform::Localizer& words = platform::Localizer::instance();
    setText(r, "Name", levelName(e.level));
    if (engine::SceneObject* mark = r.find("Chosen"); mark && mark->activeSelf() != isChosen) mark->setActive(isChosen);
    // A damaged file has no replay to read from, only the level and the damage its entry carries.
    if (!e.replay) {
        setText(r, "Result", words.text("Replays.Damaged"));
        for (const char* part : {"Time", "Character", "Marks"}) setText(r, part, "");
        return;
    }
    const ReplayFile& f = *e.replay;
    // An endless run is told by its kills, whether or not it is marked as cleared.
    setText(r, "Result", f.endless ? platform::Localizer::fill(words.text("Replays.Kills"), std::to_string(f.kills))
                                   : words.text(f.cleared ? "Replays.Cleared" : "Replays.Failed"));
    setText(r, "Time", hivebreak::HUDScript::convertToTime(static_cast<float>(f.seconds)));
    const std::string characterKey = "Characters." + f.character;
    setText(r, "Character", words.hasText(characterKey) ? words.text(characterKey) : f.character);
    std::string marks;
    if (f.practice != ReplayFile::Practice::None) marks = words.text("Replays.Practice");
    // Both marks can apply; the comma goes in only after a practice mark.
    if (!f.daily.empty()) marks += (marks.empty() ? "" : ", ") + words.text("Replays.Daily");
    setText(r, "Marks", marks);
}

// Sets the up and down links around the list, which change with the number of filled rows. Rows
// beyond shownRows are inactive and must not be a target: with none filled, the tabs lead down to
// the back button and the buttons lead up to the tab.
void ReplaysScreen::link(std::size_t shownRows) {
    engine::SceneObject* rows = list.get();
    engine::SceneObject* first = rows && shownRows > 0 ? rows->child(0) : nullptr;
    engine::SceneObject* tab = static_cast<std::size_t>(group_) < tabs.size() ? tabs[static_cast<std::size_t>(group_)].get() : nullptr;
    for (const engine::ObjectRef& t : tabs)
        if (auto* s = t.get() ? t->getComponent<engine::ui::Selectable>() : nullptr) s->selectOnDown = first ? first : backButton.get();
    // Up from under the list: the chosen row when it is on the page, else the page's last.
    engine::SceneObject* above = tab;
    if (rows && shownRows > 0) {
        // chosen_ counts entries and the rows count from the page's top: with top_ at 5, entry 7
        // is row 2. A choice scrolled off the page has no row to go to.
        const bool chosenShown = chosen_ && *chosen_ >= top_ && *chosen_ < top_ + shownRows;
        above = rows->child(chosenShown ? *chosen_ - top_ : shownRows - 1);
    }
    for (const engine::ObjectRef* b : {&watchButton, &copyButton, &backButton})
        if (auto* s = b->get() ? (*b)->getComponent<engine::ui::Selectable>() : nullptr) s->selectOnUp = above;
}

// Safe to call after any change of state, as it derives everything shown anew and changes neither
// the offset nor the choice.
void ReplaysScreen::refresh() {
    for (std::size_t t = 0; t < tabs.size(); ++t)
        if (engine::SceneObject* tab = tabs[t].get())
            if (engine::SceneObject* mark = tab->find("Mark")) mark->setActive(t == static_cast<std::size_t>(group_));
    const auto& shown = entries();
    if (engine::SceneObject* rows = list.get())
        for (std::size_t i = 0; i < rows->childCount(); ++i) {
            engine::SceneObject* r = rows->child(i);
            const std::size_t at = top_ + i;
            // The list may hold more children than a page has rows; the surplus is switched off,
            // as are rows past the last entry.
            const bool on = i < static_cast<std::size_t>(visibleRows) && at < shown.size();
            if (r->activeSelf() != on) r->setActive(on);
            if (on) writeRow(*r, shown[at], chosen_ == at);
        }
    // The number of filled rows: 3 entries on a page of 10 give 3. The inner minimum keeps the
    // unsigned subtraction from wrapping if top_ were past the end.
    link(std::min(shown.size() - std::min(shown.size(), top_), static_cast<std::size_t>(visibleRows)));
    show(empty, shown.empty());
    show(moreAbove, top_ > 0);
    show(moreBelow, top_ + static_cast<std::size_t>(visibleRows) < shown.size());

    const ReplayShelf::Entry* e = chosen();
    const std::string problem = e ? problemOf(*e) : std::string();
    if (auto* p = path.get()) p->text = e ? e->file.string() : std::string();
    if (auto* s = status.get()) {
        platform::Localizer& words = platform::Localizer::instance();
        // A note goes before the problem. A problem is only ever found for a chosen entry, so e is
        // set where the next branch reads it.
        if (!note_.empty()) s->text = note_;
        else if (!problem.empty()) s->text = words.text(e->replay ? "Replays.Refused" : "Replays.DamagedFile") + "\n" + problem;
        else s->text.clear();
    }
    // A damaged or refused replay cannot be watched, but its path can still be copied to find the
    // file.
    show(watchButton, e && problem.empty());
    show(copyButton, e != nullptr);
}

} // namespace replay
