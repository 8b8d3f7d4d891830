#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A text that animations and bindings can rewrite, or use to start the mission from the brief.
class TextScriptChanger : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TextScriptChanger>& c);
    // Sets the text element on this object.
    void SetText(const std::string& textValue);
    // Starts the mission through the start panel among this object's parents, if there is one.
    void CallParentStartGameMethod();
};

} // namespace hivebreak
