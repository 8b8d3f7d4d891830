/*
 * Offers bindings two actions by name: one rewrites the text beside the component, the other looks
 * up through the parents for a StartPanel and starts the game there. Each does nothing when its
 * target isn't found.
 */
#include "hud/TextScriptChanger.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "panels/StartPanel.h"

namespace hivebreak {

HB_COMPONENT(TextScriptChanger);

void TextScriptChanger::describe(engine::ClassBuilder<TextScriptChanger>& c) {
    c.method("SetText", &TextScriptChanger::SetText)
        .method("CallParentStartGameMethod", &TextScriptChanger::CallParentStartGameMethod);
}

void TextScriptChanger::SetText(const std::string& textValue) {
    if (auto* text = getComponent<engine::ui::Text>()) text->text = textValue;
}

void TextScriptChanger::CallParentStartGameMethod() {
    if (auto* panel = object().getComponentInParent<StartPanel>()) panel->StartGame();
}

} // namespace hivebreak
