#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Tells the player, on the main menu, that the mission chosen last did not load (the level
// chooser's levelNotLoaded, cleared once told): the text element on this object shows
// "Menu.LevelFailed" for `seconds`, then empties. Otherwise it stays empty.
class LevelFailedNotice : public engine::Component {
public:
    float seconds = 4.0f; // real seconds the notice stays

    static void describe(engine::ClassBuilder<LevelFailedNotice>& c);
    void onStart() override;

private:
    engine::Sequence Show();
};

} // namespace hivebreak
