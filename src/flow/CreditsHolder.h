#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "flow/Scenes.h"

namespace hivebreak {

// Where the ending hands over to the credits: kept switched off in the ending scene, and once
// switched on it loads `scene` at once (no overlay: the sky is already dark).
class CreditsHolder : public engine::Component {
public:
    Scenes::scenes scene = Scenes::scenes::CreditsScene; // the scene to go to

    static void describe(engine::ClassBuilder<CreditsHolder>& c);
    void onEnable() override;

private:
    bool left_ = false; // one change per ending
};

} // namespace hivebreak
