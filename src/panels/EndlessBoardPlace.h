#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class ChallengeManager;

// A line of the endless end panel on the desktop: the run's place on the world's local board,
// or that it did not make the top ten. Hidden on the phones, whose boards are their services'.
class EndlessBoardPlace : public engine::Component {
public:
    std::string placeKey = "Board.Place";     // "{x}": the place from 1
    std::string outsideKey = "Board.Outside"; // the run did not make the top ten

    static void describe(engine::ClassBuilder<EndlessBoardPlace>& c);
    void onStart() override;
    void onFrame() override;

private:
    void showOnceTheRunIsSaved();
    engine::ComponentRef<ChallengeManager> manager_;
    bool shown_ = false;
};

} // namespace hivebreak
