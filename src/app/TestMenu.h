#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace app {

// The engine test menu's actions: it writes what was chosen into its status text, changes
// scene or ends the program.
class TestMenu : public engine::Component {
public:
    engine::ObjectRef status;

    static void describe(engine::ClassBuilder<TestMenu>& c);
    // Shows `what` in the status line.
    void note(std::string what);
    // The slider's value, shown in the status line.
    void noteVolume(float value);
    void noteToggle(bool on);
    void loadScene(int index);
    void quit();
};

} // namespace app
