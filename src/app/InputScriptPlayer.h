#pragma once
#include <cstdint>
#include <vector>

#include "app/InputScript.h"
#include "engine/System.h"

namespace app {

// Plays an input script into the engine's input: the steps of frame N are seen by every
// component in frame N (frames count from 0, the first frame the game runs).
class InputScriptPlayer : public engine::System {
public:
    // Precondition: an engine with the input and gamepad systems exists; call before the first frame.
    explicit InputScriptPlayer(InputScript script);

    void lateFrame() override;
    // True once every step has been played.
    bool finished() const { return next_ >= script_.steps().size() && releases_.empty(); }

private:
    void queueFrame(std::int64_t frame);

    InputScript script_;
    std::size_t next_ = 0;
    struct Release {
        std::int64_t frame;
        engine::input::Key key;
    };
    std::vector<Release> releases_;
    std::int64_t pad_ = -1;
};

} // namespace app
