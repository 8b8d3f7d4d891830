#pragma once
#include <vector>

#include "engine/System.h"

namespace hivebreak {

// What the end panel offers of the mission just played: its replay, watched in the game. The
// replays (replay::ReplayWatch) implement it as the engine system of this type, which a run
// that keeps replays adds; without it the panel offers nothing.
class ReplayOffer : public engine::System {
public:
    // The running engine's offer, or nullptr.
    static ReplayOffer* find();

    // True when the mission that just ended kept a replay (not a watch, nor the bot's show).
    virtual bool replayKept() const = 0;
    // Watches that replay, whole or (`lastSeconds`) its last seconds; afterwards the scenes
    // `then` load in order. False, with nothing changed, when it cannot be watched.
    virtual bool watchKept(bool lastSeconds, std::vector<int> then) = 0;
    // True while a replay is being watched.
    virtual bool watching() const = 0;
};

} // namespace hivebreak
