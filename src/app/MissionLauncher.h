#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Result.h"
#include "engine/Sequence.h"

namespace app {

// Starts a mission without the menus: checks that the level loads, sets the level chooser
// (making one if the scene has none) and loads the mission scene. Also a component for the
// scenes that stand in for menus not built yet: at its first frame it starts `level`; back
// from a level that did not load, it first shows why in `notice` for `noticeSeconds`.
class MissionLauncher : public engine::Component {
public:
    std::string level = "Mayan/00";
    engine::ObjectRef notice; // a text that tells the player a level did not load
    float noticeSeconds = 3.0f; // real seconds the notice shows before the stand-in goes on

    static void describe(engine::ClassBuilder<MissionLauncher>& c);
    void onStart() override;

    // An error, as one line naming the level and the loader's reason, when the level does not
    // load (loading it now, so the mission scene later builds it from the cache).
    static engine::Status<std::string> check(const std::string& level);
    // `check`, then the level chooser carries the level into the mission scene (as practice
    // when `practice`). An error when the level does not load or the chooser cannot be made;
    // nothing has changed then.
    static engine::Status<std::string> start(const std::string& level, bool practice = false, const std::string& dailyDate = {});

private:
    engine::Sequence Launch();
    void showNotice();
};

} // namespace app
