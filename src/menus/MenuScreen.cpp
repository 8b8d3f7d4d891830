/*
 * Swaps sibling panels by their active state and moves the selection with them. open() finds the
 * active sibling and keeps it in previous, with its selected control in opener_; close() reads
 * both back, so each screen leads one step back.
 */
#include "menus/MenuScreen.h"

#include "engine/ui/EventSystem.h"

namespace hivebreak {

HB_COMPONENT(MenuScreen);

void MenuScreen::describe(engine::ClassBuilder<MenuScreen>& c) {
    c.field("firstSelected", &MenuScreen::firstSelected).field("previous", &MenuScreen::previous);
    c.method("open", &MenuScreen::open).method("close", &MenuScreen::close);
}

MenuScreen* MenuScreen::openSibling(const engine::SceneObject& screen) {
    engine::SceneObject* parent = screen.parent();
    if (!parent) return nullptr;
    // The first active sibling that carries a MenuScreen wins; other active children are passed
    // over.
    for (const auto& child : parent->children())
        if (child.get() != &screen && child->activeSelf())
            if (auto* other = child->getComponent<MenuScreen>()) return other;
    return nullptr;
}

void MenuScreen::open() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // With no open sibling, previous keeps its value, so one set through the field still serves
    // close().
    if (MenuScreen* from = openSibling(object())) {
        previous = &from->object();
        opener_ = events ? events->selected() : nullptr;
        from->object().setActive(false);
    }
    object().setActive(true);
    if (events) events->setSelected(firstSelected.get());
}

void MenuScreen::close() {
    engine::SceneObject* back = previous.get();
    if (!back) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    object().setActive(false);
    back->setActive(true);
    if (events) {
        auto* screen = back->getComponent<MenuScreen>();
        // Falls back to the returning screen's own firstSelected when the opener is gone or
        // nothing was selected.
        engine::SceneObject* select = opener_.get() ? opener_.get() : (screen ? screen->firstSelected.get() : nullptr);
        events->setSelected(select);
    }
}

} // namespace hivebreak
