#pragma once
#include "engine/ClassInfo.h"
#include "engine/ui/Button.h"

namespace replay {

class ReplaysScreen;

// One row of the replays screen's page: a button that chooses the entry it shows when it is
// selected or pressed, and hands left, right and moves past the page's ends to the screen.
// Its place among its siblings is its row on the page.
class ReplayRow : public engine::ui::Button {
public:
    static void describe(engine::ClassBuilder<ReplayRow>& c);
    void onSubmit() override;
    void onSelect() override;
    bool onMoveWithin(engine::ui::MoveDirection direction) override;

private:
    ReplaysScreen* screen() const;
    int pageRow() const;
};

} // namespace replay
