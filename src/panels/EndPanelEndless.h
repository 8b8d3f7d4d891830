#pragma once
#include <string>

#include "panels/EndPanel.h"

namespace hivebreak {

// The end panel of an endless run: time, kills, the new high score and its leaderboard.
class EndPanelEndless : public EndPanel {
public:
    engine::ObjectRef stats; // the child "StatsPanel"

    static void describe(engine::ClassBuilder<EndPanelEndless>& c);
    void RetryLevel() override;

    // The leaderboard of this world on the running platform ("" where there is none).
    std::string leaderboardId() const;

protected:
    void creationSetUp() override;
    engine::Sequence showPanelSequence(float delay) override;
};

} // namespace hivebreak
