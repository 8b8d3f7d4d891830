#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A button's way to a scene named in the scene table, loaded at once without the loading
// overlay (the story slideshow is entered so).
class SceneByName : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SceneByName>& c);
    // Replaces the scene at the end of this frame with the scene named `name`; a name the
    // table does not hold is logged and nothing changes.
    void loadNow(const std::string& name);
};

} // namespace hivebreak
