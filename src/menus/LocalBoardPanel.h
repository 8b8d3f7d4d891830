#pragma once
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class SwitchSectorScript;

// The endless carousel's board: the top ten runs of the shown world from the local records,
// over the carousel. On the panel's root, inactive until opened; its own CancelAction closes
// it, so it sits after the carousel in the scene.
class LocalBoardPanel : public engine::Component {
public:
    engine::ComponentRef<SwitchSectorScript> carousel; // whose shown sector picks the board
    std::vector<std::string> boards;                    // the board id of each sector, in order
    engine::ObjectRef title;                            // Text: the world's endless name
    engine::ObjectRef rows;                             // Text: one line per run
    engine::ObjectRef firstSelected;                    // selected while open (Close)
    std::string emptyKey = "Board.Empty";               // localization key of an empty board's line

    static void describe(engine::ClassBuilder<LocalBoardPanel>& c);
    // Shows the board of the carousel's sector and selects firstSelected, remembering what was.
    void open();
    // Hides the panel and selects again what was selected before.
    void close();
    // The lines of a board: place, kills, time, character and date, or the empty line.
    static std::string describeBoard(const std::string& boardId, const std::string& emptyLine);

private:
    engine::ObjectRef before_;
};

} // namespace hivebreak
