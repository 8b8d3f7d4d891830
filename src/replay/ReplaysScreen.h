#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "replay/ReplayShelf.h"

namespace replay {

// The main menu's replays screen: the kept replays (ReplayShelf) in three groups the
// player switches between (the tabs, or left and right on a row), a page of rows at a time
// (moving past the first or last row, or the mouse wheel, scrolls). Choosing a row shows its
// file's path with Watch and Copy path; a replay this game cannot play shows why instead of
// Watch. The folder is read again each time the screen opens.
class ReplaysScreen : public engine::Component {
public:
    using Group = ReplayShelf::Group;

    engine::AssetRef<engine::Template> row; // one row: a ReplayRow with Texts "Name", "Result", "Time", "Character", "Marks" and a "Chosen" mark
    engine::ObjectRef list;                 // the rows' parent, which lays them out top to bottom
    int visibleRows = 9;                    // rows on a page (at least 1)
    std::vector<engine::ObjectRef> tabs;    // the Recent, Best and Endless buttons; each one's "Mark" shows while its group does
    engine::ObjectRef empty;                // shown over an empty group
    engine::ObjectRef moreAbove, moreBelow; // shown while rows are scrolled out above / below
    engine::ComponentRef<engine::ui::Text> path;   // the chosen file's path
    engine::ComponentRef<engine::ui::Text> status; // why the chosen replay cannot be watched, or what Copy path did
    engine::ObjectRef watchButton, copyButton;     // shown while a row is chosen (Watch: only a playable one)
    engine::ObjectRef backButton;                  // with Watch and Copy path under the list
    std::vector<std::string> worlds;       // the worlds' level folders in campaign order ("Mayan")
    std::vector<std::string> endlessNames; // localization keys of each world's endless level, as `worlds`
    std::string folder; // the replays folder; empty: the data folder's replays/

    // Where the main menu has this screen (a watch from it comes back to it).
    static constexpr const char* kScreenPath = "Menu/Screens/Replays";

    // Raised by Watch with the chosen replay; with nobody subscribed the game's watch plays it
    // and the main menu comes back after.
    engine::Event<const ReplayFile&> watchRequested;

    static void describe(engine::ClassBuilder<ReplaysScreen>& c);
    // Makes the rows the first time, reads the folder and shows the recent replays.
    void onEnable() override;
    void onDisable() override;
    // The mouse wheel scrolls the page.
    void onFrame() override;

    // Shows group 0 (Recent), 1 (Best) or 2 (Endless) from its top, nothing chosen.
    void showGroup(int group);
    Group group() const { return group_; }
    // The entries of the group shown, in order.
    const std::vector<ReplayShelf::Entry>& entries() const { return entries_[static_cast<int>(group_)]; }
    // The first entry on the page.
    std::size_t top() const { return top_; }
    // Moves the page by `rows` (down when positive), within the group.
    void scrollBy(int rows);
    // Chooses the entry on the page's row `pageRow` (a ReplayRow calls this when selected or pressed).
    void choose(int pageRow);
    // The chosen entry, or nullptr.
    const ReplayShelf::Entry* chosen() const;
    // A move on the page's row `pageRow`: left and right switch the group, up and down past
    // the page's ends scroll it; false when the move should leave the row as usual.
    bool moveOnRow(int pageRow, engine::ui::MoveDirection direction);
    // Hands the chosen replay to watchRequested or the watch (nothing if it cannot be played).
    void watch();
    // Puts the chosen file's path on the clipboard and says whether it could.
    void copyPath();
    // The name of a level as the menus show it ("Jungle 2", "Desert Endless").
    std::string levelName(const std::string& level) const;

private:
    std::filesystem::path replaysFolder() const;
    // Writes the tabs, the page's rows and the chosen entry's details.
    void refresh();
    // Points the tabs down and the buttons under the list up at the rows shown (the rows are
    // wide, so the nearest-control rule would reach past them).
    void link(std::size_t shownRows);
    void writeRow(engine::SceneObject& r, const ReplayShelf::Entry& e, bool isChosen) const;
    // Why the chosen entry cannot be watched ("" when it can), checked once per file.
    const std::string& problemOf(const ReplayShelf::Entry& e);

    std::array<std::vector<ReplayShelf::Entry>, ReplayShelf::kGroups> entries_;
    Group group_ = Group::Recent;
    std::size_t top_ = 0;
    std::optional<std::size_t> chosen_;
    std::string note_; // what Copy path did, until another row is chosen
    float wheel_ = 0.0f; // wheel steps not yet a whole row
    std::map<std::string, std::string> problems_;
    engine::Subscription languageChanged_;
};

} // namespace replay
