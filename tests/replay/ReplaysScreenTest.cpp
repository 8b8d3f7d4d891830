// The replays screen on its real prefab, over a replays folder the store wrote.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextService.h"
#include "menus/MenuHost.h"
#include "replay/ReplaysScreen.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"
#include "replay/KeptReplays.h"
#include "replay/ReplayStore.h"
#include "replay/StateHash.h"

namespace {

using engine::input::Key;
using replay::ReplayFile;

// Each test writes replays with keep(), then calls openScreen(), which points the screen at the
// same folder, and from there drives it by mouse, keys, pad or direct calls and reads back the
// texts and active objects of the prefab. Replays are kept before the screen opens, and a test
// that needs an unusual replay edits the fields of run()'s result before keeping it.
class ReplaysScreenTest : public hbtest::MenuHost {
protected:
    // A replay this build can play: its version, the level file as it is now.
    static ReplayFile run(const std::string& level, bool cleared, double seconds, int kills = 0) {
        return hbtest::keptRun(level, cleared, seconds, kills, true, "Commando");
    }
    // The assertion sits in a void helper, so a failed keep is reported but ends only this helper,
    // not the test that called it.
    void keep(const ReplayFile& r, bool onBoards = true) { ASSERT_TRUE(replay::ReplayStore(folder).keep(r, onBoards)); }
    void openScreen(bool padModule = false) {
        place("Prefabs/Menus/Replays", padModule);
        // The folder is set after the prefab is placed, when the component exists, and before
        // open(), so the screen lists the test's own replays.
        shelf().folder = folder.string();
        open();
    }
    replay::ReplaysScreen& shelf() { return *screenObject()->getComponent<replay::ReplaysScreen>(); }
    std::string text(const std::string& path) { return at(path).getComponent<engine::ui::Text>()->text; }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    // The page's shown rows, each as "Name | Result | Time | Character | Marks".
    std::vector<std::string> page() {
        // Rows are read in child order, top to bottom. An empty part still gets its separator, so
        // a replay without marks ends in "Commando | ".
        std::vector<std::string> out;
        engine::SceneObject& rows = at("Board/List");
        for (std::size_t i = 0; i < rows.childCount(); ++i) {
            engine::SceneObject* r = rows.child(i);
            // Rows without a replay are switched off, so the size of the result is the number of
            // replays on the page, and an empty group gives an empty vector.
            if (!r->activeSelf()) continue;
            std::string line;
            for (const char* part : {"Name", "Result", "Time", "Character", "Marks"})
                line += (line.empty() ? "" : " | ") + r->find(part)->getComponent<engine::ui::Text>()->text;
            out.push_back(line);
        }
        return out;
    }
    // The index counts places on the page, not replays: once the list has scrolled, place i shows
    // replay top() + i.
    std::string rowPath(int i) { return "Board/List/" + at("Board/List").child(static_cast<std::size_t>(i))->name(); }
    // A real click through the input system: the pointer goes to the middle of the row, and press
    // and release each get their own tick so that the screen sees them as two separate changes.
    void clickRow(int i) {
        engine::SceneObject* r = at("Board/List").child(static_cast<std::size_t>(i));
        auto& in = engine::input::Input::instance();
        in.moveMouse(r->getComponent<engine::ui::RectTransform>()->screenRect().center());
        in.pressMouse(engine::input::MouseButton::Left);
        tick();
        in.releaseMouse(engine::input::MouseButton::Left);
        tick();
    }

    hbtest::TestFolder kept{"replays-screen-"};
    // This refers to the path held by kept, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    const std::filesystem::path& folder = kept.path();
};

TEST_F(ReplaysScreenTest, RowsShowTheMissionResultTimeCharacterAndMarks) {
    // Times are cut to whole seconds, not rounded: 95.4 shows as 01:35, and the 187.9 below as
    // 03:07 where rounding would give 03:08.
    keep(run("Mayan/01", true, 95.4));
    ReplayFile practised = run("Mayan/Kabuto", false, 61.0);
    practised.practice = ReplayFile::Practice::FullSpeed;
    practised.character = "Lillith";
    keep(practised);
    ReplayFile daily = run("Desert/Endless", false, 187.9, 23);
    daily.daily = "2026-12-25";
    keep(daily, false);
    openScreen();
    // The page lists the newest first, the reverse of the order of keeping. An endless run shows
    // its kills where a mission shows Cleared or Failed, and level numbers are shown one higher
    // than in the level's name: Mayan/01 is Jungle 2.
    EXPECT_EQ(page(), (std::vector<std::string>{"Desert Endless | 23 kills | 03:07 | Commando | Daily",
                                                "Jungle Boss | Failed | 01:01 | Lillith | Practice",
                                                "Jungle 2 | Cleared | 01:35 | Commando | "}));
    EXPECT_FALSE(shown("Board/Empty"));
    EXPECT_EQ(text("Path"), "") << "nothing chosen yet";
    EXPECT_FALSE(shown("Watch"));
    EXPECT_EQ(selected(), "Recent");

    // The language changes while the screen is open; one tick, without opening it again, must be
    // enough to rewrite the rows.
    ASSERT_TRUE(platform::Localizer::instance().setLanguage("de"));
    tick();
    EXPECT_EQ(page().front(), "Endlose Wüste | 23 Abschüsse | 03:07 | Kommando | Tageslauf") << "the rows follow the language";
}

TEST_F(ReplaysScreenTest, TheTabsAndLeftRightSwitchGroupsAndAnEmptyGroupSaysSo) {
    keep(run("Desert/00", true, 50));
    // Two runs of the same level, one failed and one cleared: Best must list only the cleared one,
    // while neither belongs under Endless.
    keep(run("Mayan/03", false, 20));
    keep(run("Mayan/03", true, 40));
    openScreen();
    click("Tabs/Best");
    EXPECT_EQ(shelf().group(), replay::ReplaysScreen::Group::Best);
    EXPECT_EQ(page(), (std::vector<std::string>{"Jungle 4 | Cleared | 00:40 | Commando | ", "Desert 1 | Cleared | 00:50 | Commando | "}));
    EXPECT_TRUE(shown("Tabs/Best/Mark"));
    EXPECT_FALSE(shown("Tabs/Recent/Mark"));
    click("Tabs/Endless");
    EXPECT_TRUE(page().empty());
    EXPECT_TRUE(shown("Board/Empty"));
    EXPECT_EQ(text("Board/Empty"), "No replays yet");

    // The keys: down onto the rows, then left and right go round the groups.
    click("Tabs/Recent");
    key(Key::Down);
    EXPECT_EQ(selected(), at("Board/List").child(0)->name());
    EXPECT_NE(text("Path"), "") << "a row selected by the keys is chosen";
    // Left from Recent, the first group, wraps round to Endless, the last. It has no row to take
    // the selection, so the tab gets it and the path is cleared.
    key(Key::Left);
    EXPECT_EQ(shelf().group(), replay::ReplaysScreen::Group::Endless);
    EXPECT_EQ(selected(), "Endless") << "an empty group leaves its tab selected";
    EXPECT_EQ(text("Path"), "");
    click("Tabs/Recent");
    key(Key::Down);
    // Best has rows, so here the selection moves to its first row rather than to the tab.
    key(Key::Right);
    EXPECT_EQ(shelf().group(), replay::ReplaysScreen::Group::Best);
    EXPECT_EQ(selected(), at("Board/List").child(0)->name());
}

TEST_F(ReplaysScreenTest, ChoosingARowShowsItsPathAndWatchHandsThatReplayOver) {
    keep(run("Mayan/01", true, 30));
    keep(run("Mayan/02", false, 44));
    openScreen();
    std::vector<std::string> watched;
    // The subscription lasts as long as seam holds it; resetting it further down leaves the screen
    // with no listener.
    auto seam = shelf().watchRequested.subscribe([&](const ReplayFile& r) { watched.push_back(r.level + " " + std::to_string(r.seconds)); });
    clickRow(1);
    // The store's recent() runs from oldest to newest, opposite to the page, so its front is the
    // replay in the second of the two rows.
    const auto recent = replay::ReplayStore(folder).recent();
    EXPECT_EQ(text("Path"), recent.front().string()) << "the second row is the older replay";
    EXPECT_TRUE(shown(rowPath(1) + "/Chosen"));
    EXPECT_FALSE(shown(rowPath(0) + "/Chosen"));
    EXPECT_EQ(text("Status"), "");
    ASSERT_TRUE(shown("Watch"));
    ASSERT_TRUE(shown("CopyPath"));
    click("Watch");
    EXPECT_EQ(watched, (std::vector<std::string>{"Mayan/01 " + std::to_string(30.0)}));

    // Nothing listening: a note in the log, nothing else.
    seam.reset();
    click("Watch");
    EXPECT_TRUE(log.containsFragment("watching is not available"));
}

TEST_F(ReplaysScreenTest, AReplayThisGameCannotPlayShowsWhyInPlaceOfWatch) {
    ReplayFile old = run("Mayan/01", true, 30);
    old.version = "0.0.1";
    keep(old);
    ReplayFile changed = run("Mayan/02", true, 31);
    // Flipping one bit makes sure the hash differs from that of the level file as it is now,
    // whatever that hash is.
    changed.levelHash ^= 1;
    keep(changed);
    ReplayFile armed = run("Mayan/03", true, 32);
    armed.weapons = {"Flamethrower9000"};
    keep(armed);
    keep(run("Mayan/04", true, 33));
    // The newest file, Mayan/04, loses its content but keeps its name. The stream is a temporary,
    // closed at the end of the statement, so the text is on disk before the screen opens.
    std::ofstream(replay::ReplayStore(folder).recent().back(), std::ios::trunc) << "not a replay\n";
    openScreen();
    std::vector<std::string> watched;
    auto seam = shelf().watchRequested.subscribe([&](const ReplayFile& r) { watched.push_back(r.level); });
    // Rows are newest first, so the cases run backwards through the keeps: row 0 is the
    // overwritten Mayan/04 and row 3 is Mayan/01 with the old version.
    const struct { int row; const char* heading; const char* reason; } cases[] = {
        {0, "This file is damaged:", "hivebreak-replay"},
        {1, "This replay cannot be watched:", "Flamethrower9000"},
        {2, "This replay cannot be watched:", "another version of the level"},
        {3, "This replay cannot be watched:", "0.0.1"},
    };
    // The level is still named although the content is gone; time, character and marks stay blank.
    EXPECT_EQ(page()[0], "Jungle 5 | Damaged |  |  | ");
    for (const auto& c : cases) {
        clickRow(c.row);
        const std::string status = text("Status");
        // The heading is the first line of the status; the reason may stand anywhere in the text.
        EXPECT_EQ(status.substr(0, status.find('\n')), c.heading) << c.row;
        EXPECT_NE(status.find(c.reason), std::string::npos) << c.row << ": " << status;
        EXPECT_FALSE(shown("Watch")) << c.row;
        EXPECT_TRUE(shown("CopyPath")) << c.row << ": a refused replay can still be shared";
        // The button is hidden, so watch() is called directly: it must itself refuse to hand over
        // a replay that cannot be played.
        shelf().watch();
    }
    EXPECT_TRUE(watched.empty());
}

TEST_F(ReplaysScreenTest, CopyPathWithoutAClipboardSaysItCouldNot) {
    keep(run("Mayan/01", true, 30));
    openScreen();
    clickRow(0);
    click("CopyPath");
    EXPECT_EQ(text("Status"), "Could not copy");
    EXPECT_TRUE(shown("Watch"));
    clickRow(0);
    EXPECT_EQ(text("Status"), "Could not copy") << "the same row keeps the note";
}

// Moving past the page's last row scrolls it, with the keys or a pad alone.
class ReplaysScrolling : public ReplaysScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplaysScrolling, PastTheLastRowThePageScrollsAndTheSelectedRowStaysOnIt) {
    const bool byPad = GetParam();
    // The seconds double as a serial number: 1 is the oldest replay and 12 the newest, at the top
    // of the list.
    for (int i = 1; i <= 12; ++i) keep(run("Mayan/01", false, i));
    auto& pads = platform::GamepadInput::instance();
    const std::int64_t pad = byPad ? pads.attachVirtualPad("Pad") : -1;
    // One call is one step down. On the pad the direction is let go again, with a tick of its own,
    // so that the next call counts as a new press.
    auto down = [&] {
        if (!byPad) return key(Key::Down);
        pads.setVirtualDirection(pad, platform::PadDirection::Down, true);
        tick();
        pads.setVirtualDirection(pad, platform::PadDirection::Down, false);
        tick();
    };
    openScreen(byPad);
    const int rows = shelf().visibleRows;
    // With 12 or more visible rows nothing would scroll, and the counts below would mean nothing.
    ASSERT_LT(rows, 12);
    events().setSelected(&at("Tabs/Recent"));
    // The first press goes from the tab to the first row, so as many presses as there are rows end
    // on the last row without scrolling.
    for (int i = 0; i < rows; ++i) down();
    const std::string lastRow = at("Board/List").child(static_cast<std::size_t>(rows - 1))->name();
    EXPECT_EQ(selected(), lastRow);
    EXPECT_EQ(shelf().top(), 0u);
    EXPECT_TRUE(shown("Board/MoreBelow"));
    EXPECT_FALSE(shown("Board/MoreAbove"));
    // From here each press moves the list by one under a selection that stays put. With 8 visible
    // rows, 4 more presses would bring top() to 4 and the twelfth replay to the last row.
    for (int i = 0; i < 12 - rows; ++i) down();
    EXPECT_EQ(selected(), lastRow) << "the selected row stays on the page";
    EXPECT_EQ(shelf().top(), static_cast<std::size_t>(12 - rows));
    // Stops the test before the next line would use a choice that is not there.
    ASSERT_TRUE(shelf().chosen());
    EXPECT_EQ(shelf().chosen()->replay->seconds, 1.0) << "the oldest, last";
    EXPECT_EQ(text("Path"), replay::ReplayStore(folder).recent().front().string());
    EXPECT_FALSE(shown("Board/MoreBelow"));
    EXPECT_TRUE(shown("Board/MoreAbove"));
    down();
    EXPECT_EQ(selected(), "CopyPath") << "past the last replay the selection goes on to the buttons under the list";
    EXPECT_EQ(shelf().top(), static_cast<std::size_t>(12 - rows));
    if (!byPad) {
        key(Key::Up);
        EXPECT_EQ(selected(), lastRow) << "and comes back to the chosen row";
        // Eleven presses lead from the twelfth replay back to the first, and the twelfth goes on
        // to the tab.
        for (int i = 0; i < 12; ++i) key(Key::Up);
        EXPECT_EQ(shelf().top(), 0u);
        EXPECT_EQ(selected(), "Recent") << "above the first replay: the group's tab";
    }
}

// Bool() runs the test with false and then true; the lambda names the two runs Keys and Pad in the
// results.
INSTANTIATE_TEST_SUITE_P(KeysAndPad, ReplaysScrolling, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pad" : "Keys"; });

// The mouse's wheel, and a click or tap on the marks that say rows are hidden.
TEST_F(ReplaysScreenTest, TheWheelAndTheMarksScrollThePageWithinTheList) {
    for (int i = 1; i <= 12; ++i) keep(run("Mayan/01", false, i));
    openScreen();
    auto& in = engine::input::Input::instance();
    // One unit of the wheel is one row, and negative is down the list. With three rows passed, the
    // front of the page is the replay of 12 - 3 = 9 seconds.
    in.scrollMouse(-3.0f);
    tick();
    EXPECT_EQ(shelf().top(), 3u) << "towards the player: the rows below";
    EXPECT_EQ(page().front(), "Jungle 2 | Failed | 00:09 | Commando | ");
    for (int i = 0; i < 2; ++i) {
        in.scrollMouse(-0.5f); // a touchpad's half steps
        tick();
    }
    EXPECT_EQ(shelf().top(), 4u) << "half steps add up to a row";
    in.scrollMouse(-30.0f);
    tick();
    EXPECT_EQ(shelf().top(), static_cast<std::size_t>(12 - shelf().visibleRows)) << "no further than the last page";
    in.scrollMouse(30.0f);
    tick();
    EXPECT_EQ(shelf().top(), 0u) << "away: back to the first";
    // From the top, one click is enough to reach the last page, and one click on the other mark
    // leads all the way back.
    click("Board/MoreBelow");
    EXPECT_EQ(shelf().top(), static_cast<std::size_t>(12 - shelf().visibleRows)) << "a page down, no further than the last";
    EXPECT_FALSE(shown("Board/MoreBelow"));
    click("Board/MoreAbove");
    EXPECT_EQ(shelf().top(), 0u);
}

// Every text of the screen fits its place in every language, with the longest names shown.
TEST_F(ReplaysScreenTest, EveryTextFitsInEveryLanguage) {
    // 3599 seconds is 59:59, the longest time of minutes and seconds below an hour, and 9999 kills
    // gives a long result.
    ReplayFile daily = run("Skycraper/Endless", false, 3599, 9999);
    daily.daily = "2026-12-25";
    daily.character = "Scientist";
    keep(daily, false);
    ReplayFile practised = run("Desert/15", false, 3599);
    practised.practice = ReplayFile::Practice::Slow;
    practised.character = "Colonel";
    keep(practised);
    ReplayFile old = run("Skycraper/13", true, 600);
    // A version this build does not have makes the screen show its refusal text. Kept last, this
    // replay is also the newest.
    old.version = "9.99.999";
    old.character = "Buddy";
    keep(old);
    openScreen();
    platform::Localizer& words = platform::Localizer::instance();
    engine::ui::TextRasterizer& fonts = engine::ui::TextService::instance().rasterizer();
    for (const auto& language : words.languages()) {
        ASSERT_TRUE(words.setLanguage(language.code));
        for (int g = 0; g < 3; ++g) {
            shelf().showGroup(g);
            // A group may be empty, and then there is no first entry to choose. Choosing one
            // brings up the path and the status, so they are measured too.
            if (!shelf().entries().empty()) shelf().choose(0);
            // Puts the note about copying into the status, so that its translations are measured
            // as well.
            if (g == 0) shelf().copyPath();
            // The tick lets the screen take up the new language, group and choice before anything
            // is measured.
            tick();
            for (auto* t : screenObject()->getComponentsInChildren<engine::ui::Text>()) {
                if (!t->object().activeInHierarchy() || t->text.empty()) continue;
                const auto rect = t->object().getComponent<engine::ui::RectTransform>()->screenRect();
                const auto style = t->style();
                // The text is wrapped as its style says, then checked both ways: the widest line
                // against the width, and the number of lines against the height.
                const auto lines = fonts.wrap(t->text, style);
                int widest = 0;
                for (const auto& line : lines) widest = std::max(widest, fonts.lineWidth(line, style));
                const std::string where = language.code + " " + t->object().name() + " '" + t->text + "'";
                EXPECT_LE(widest, rect.width + 0.5f) << where;
                // Height is counted as lines times font size, with half a unit of tolerance: two
                // lines at size 20 need 40 and pass in a place 39.5 high.
                EXPECT_LE(static_cast<float>(lines.size()) * static_cast<float>(style.size), rect.height + 0.5f) << where;
            }
        }
    }
}

} // namespace
