/*
 * Runs a scrolling row of character panels. loadCharPanel shows the available ones, marks the
 * stored character, restores the scroll position and picks where pad navigation starts. Afterwards
 * toggles report to hideNotSelectedLabels, which marks an entry as selected, and
 * saveAndReturnToTitleScreen writes the marked entry to the store. hasLoaded separates the two
 * phases: while it is false, during set-up and after a disable, toggle reports are ignored and
 * onFrame doesn't scroll.
 */
#include "menus/CharSelectionScript.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuScreen.h"
#include "platform/PreferenceStore.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(CharSelectionScript);

namespace {

constexpr const char* kCharacterKey = "Character";
constexpr const char* kScrollKey = "ScrollPosition";

std::string describeVec(engine::Vec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
    return text;
}

platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

} // namespace
} // namespace hivebreak

// This belongs to a template in engine, so it has to be defined from a namespace that encloses
// engine; hivebreak is closed for it and reopened below.
void engine::RecordTraits<hivebreak::CharSelectionScript::Character>::describe(
    RecordBuilder<hivebreak::CharSelectionScript::Character>& r) {
    using C = hivebreak::CharSelectionScript::Character;
    r.field("characterName", &C::characterName).field("characterPanel", &C::characterPanel);
}

namespace hivebreak {

void CharSelectionScript::describe(engine::ClassBuilder<CharSelectionScript>& c) {
    using S = CharSelectionScript;
    c.field("debugEmAll", &S::debugEmAll).field("characters", &S::characters).field("chooseSound", &S::chooseSound);
    // Bindings reach hideNotSelectedLabels through the version that takes a panel's name.
    c.method("loadCharPanel", &S::loadCharPanel).method("hideNotSelectedLabels", &S::hideNotSelectedLabelsNamed);
    c.method("saveAndReturnToTitleScreen", &S::saveAndReturnToTitleScreen);
    c.method("Align", &S::Align).method("DoAligment", &S::DoAligment);
}

engine::ui::ScrollRect* CharSelectionScript::scrollView() const { return getComponent<engine::ui::ScrollRect>(); }

void CharSelectionScript::onCreate() {
    hasLoaded = false;
    loadCharPanel();
}

void CharSelectionScript::onEnable() {
    engine::Log::chatter("on enable Activating..."); // each visit
    loadCharPanel();
    lastChoosen = {};
    // A choice left by another button in an earlier visit is dropped, not stored later.
    for (Character& c : characters) c.isSelected = false;
}

void CharSelectionScript::onDisable() { hasLoaded = false; }

void CharSelectionScript::onFrame() {
    if (hasLoaded) keepSelectionInView();
}

void CharSelectionScript::loadCharPanel() {
    // The set-up's own toggle changes are not choices, also when it runs again.
    hasLoaded = false;
    engine::Log::chatter("Load Char Panel Activating...");
    // A store without a character gets Lillith at once, so the read below has a value to compare
    // with the panels.
    if (!store().hasKey(kCharacterKey)) {
        store().setString(kCharacterKey, Lillith);
        store().save();
    }
    const std::string chosen = store().getString(kCharacterKey);
    engine::SceneObject* firstShown = nullptr;
    engine::SceneObject* chosenPanel = nullptr;
    for (Character& c : characters) {
        engine::SceneObject* panel = c.characterPanel.get();
        if (!panel) continue;
        // Without debugEmAll, only a status of exactly 1 shows a panel; other values hide it.
        if (debugEmAll || Settings::getCharStatus(c.characterName) == 1) {
            panel->setActive(true);
            // Hidden first and raised again below for the stored character only, so a rerun clears
            // a label left from an earlier visit.
            setLabelAlpha(panel, 0.0f);
            if (auto* toggle = panel->getComponent<engine::ui::Toggle>()) {
                const bool on = chosen == c.characterName;
                // A stored character whose panel is hidden leaves every toggle off, so the group
                // must let the last one go here.
                engine::ui::ToggleGroup* group = toggle->group.get();
                // The group's own rule is kept here and put back right after setIsOn, so it is
                // loosened for this one change only.
                const bool allowed = group && group->allowSwitchOff;
                if (group) group->allowSwitchOff = true;
                toggle->setIsOn(on);
                if (group) group->allowSwitchOff = allowed;
            }
            if (chosen == c.characterName) {
                setLabelAlpha(panel, 1.0f);
                chosenPanel = panel;
            }
            if (!firstShown) firstShown = panel;
        } else {
            engine::Log::chatter("deactivating " + panel->name());
            panel->setActive(false);
        }
    }
    // Must follow the loop, since only active panels count towards the width, and precede the
    // scroll position, which is relative to that width.
    fitContent();
    // Only x is stored; y is set to 1 here. Without a stored value the row opens at its left edge.
    lastPosition = {store().getFloat(kScrollKey, 0.0f), 1.0f};
    if (auto* view = scrollView()) view->setNormalizedPosition(lastPosition);
    engine::Log::message("last saved position " + describeVec(lastPosition));
    // The pad and the keyboard start on the chosen panel, or else on one the restored view
    // shows, so that the selection is on screen from the start.
    engine::SceneObject* start = chosenPanel && inView(*chosenPanel) ? chosenPanel : nullptr;
    for (const Character& c : characters)
        if (engine::SceneObject* panel = c.characterPanel.get(); !start && panel && panel->activeSelf() && inView(*panel)) start = panel;
    // With no panel in view, the chosen one is used even off screen, then the first shown; with
    // none shown, the start is null.
    if (!start) start = chosenPanel ? chosenPanel : firstShown;
    if (auto* screen = object().getComponentInParent<MenuScreen>()) screen->firstSelected = start;
    // Counting the start as already followed keeps its selection from scrolling the view just
    // restored.
    followed_ = start;
    hasLoaded = true;
}

// Uses the first entry whose panel has this name; a later panel of the same name isn't reached.
void CharSelectionScript::hideNotSelectedLabelsNamed(std::string panelName) {
    for (Character& c : characters)
        if (engine::SceneObject* panel = c.characterPanel.get(); panel && panel->name() == panelName) {
            hideNotSelectedLabels(panel);
            return;
        }
}

void CharSelectionScript::hideNotSelectedLabels(engine::SceneObject* selected) {
    if (!selected || !hasLoaded) return;
    engine::Log::chatter("The toggle group is changing and the selected GO is " + selected->name());
    // Switching from A to B calls this twice. The call for A makes it lastChoosen even if the
    // visit began with none; the call for B then hides A's label and clears its mark, leaving B
    // selected.
    if (engine::SceneObject* last = lastChoosen.get()) {
        setLabelAlpha(last, 0.0f);
        if (Character* entry = entryOf(last)) entry->isSelected = false;
    }
    // A panel outside the list gets its label shown but isn't recorded, so it can't be saved.
    if (Character* entry = entryOf(selected)) {
        // Taken at the moment of choice, so scrolling on afterwards doesn't change what is saved.
        if (auto* view = scrollView()) lastPosition = view->normalizedPosition();
        engine::Log::message("last position" + describeVec(lastPosition));
        entry->isSelected = true;
        lastChoosen = selected;
    }
    setLabelAlpha(selected, 1.0f);
    // Each toggle of the switch calls here, the one turned off first: one sound for the new one.
    auto* toggle = selected->getComponent<engine::ui::Toggle>();
    if (toggle && toggle->isOn)
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(chooseSound);
}

// Stores a character and its scroll position only if one was marked during this visit; otherwise
// the earlier values stay. No change of screen happens in here.
void CharSelectionScript::saveAndReturnToTitleScreen() {
    for (const Character& c : characters) {
        if (!c.isSelected) continue;
        store().setString(kCharacterKey, c.characterName);
        store().setFloat(kScrollKey, lastPosition.x);
        store().save();
        engine::Log::message("selecting " + c.characterName);
    }
    store().save();
}

engine::Sequence CharSelectionScript::Align() {
    co_await engine::waitUnscaled(1.25f);
    DoAligment();
}

void CharSelectionScript::DoAligment() {
    if (auto* view = scrollView()) view->setNormalizedPosition(lastPosition);
}

// Compares objects, not names. Check for null before calling: a null panel would match an entry
// whose own panel is gone.
CharSelectionScript::Character* CharSelectionScript::entryOf(const engine::SceneObject* panel) {
    for (Character& c : characters)
        if (c.characterPanel.get() == panel) return &c;
    return nullptr;
}

void CharSelectionScript::setLabelAlpha(engine::SceneObject* panel, float alpha) {
    if (auto* label = panel->getComponentInChildren<engine::ui::CanvasGroup>(true)) label->alpha = alpha;
}

// Sizes the content to its active children and centres it if there is room. Three panels of 200
// with spacing 10 and padding 5 on each side make 600 + 10 + 20 = 630: a view of 800 puts the row
// at (800 - 630) * 0.5 = 85, while a view of 500 starts it at 0 and scrolls.
void CharSelectionScript::fitContent() {
    engine::ui::ScrollRect* view = scrollView();
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    auto* viewRect = getComponent<engine::ui::RectTransform>();
    if (!content || !viewRect) return;
    float width = 0.0f;
    int shown = 0;
    for (const auto& child : content->object().children()) {
        if (!child->activeSelf()) continue;
        if (auto* r = child->getComponent<engine::ui::RectTransform>()) {
            width += r->size().x;
            ++shown;
        }
    }
    auto* row = content->getComponent<engine::ui::LayoutGroup>();
    // The lower bound of 0 keeps an empty row from subtracting a spacing.
    if (row) width += row->padding.left + row->padding.right + row->spacing * static_cast<float>(std::max(0, shown - 1));
    content->setSize({width, content->size().y});
    const float room = viewRect->size().x;
    // The content's pivot and anchors sit at the view's left edge (position 0 shows it).
    content->anchoredPosition.x = width < room ? (room - width) * 0.5f : 0.0f;
    if (row) row->layout();
}

// Only the horizontal extent counts, and a partly cut panel fails. A missing rectangle counts as
// out of view.
bool CharSelectionScript::inView(const engine::SceneObject& panel) const {
    auto* viewRect = getComponent<engine::ui::RectTransform>();
    auto* panelRect = panel.getComponent<engine::ui::RectTransform>();
    if (!viewRect || !panelRect) return false;
    const engine::Rect shown = viewRect->screenRect(), r = panelRect->screenRect();
    constexpr float kSlop = 0.5f; // pixels of rounding
    return r.x >= shown.x - kSlop && r.xMax() <= shown.xMax() + kSlop;
}

void CharSelectionScript::keepSelectionInView() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::ui::ScrollRect* view = scrollView();
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    auto* viewRect = getComponent<engine::ui::RectTransform>();
    if (!events || !content || !viewRect) return;
    // Only a change of selection scrolls: the view opens where the player left it.
    if (events->selected() == followed_.get()) return;
    followed_ = events->selected();
    // followed_ is updated before this check, so going to a button outside the list and back to a
    // panel counts as a new change and scrolls again.
    if (!events->selected() || !entryOf(events->selected())) return;
    auto* panelRect = events->selected()->getComponent<engine::ui::RectTransform>();
    if (!panelRect) return;
    const engine::Rect shown = viewRect->screenRect(), panel = panelRect->screenRect(), all = content->screenRect();
    const float slack = all.width - shown.width;
    // Content no wider than the view has nowhere to scroll, and slack is the divisor below.
    if (slack <= 0.0f) return;
    float shift = 0.0f; // screen pixels the content must move right
    // The left edge is tested first, so a panel wider than the view that sticks out on both sides
    // is aligned by its left edge.
    if (panel.x < shown.x) shift = shown.x - panel.x;
    else if (panel.x + panel.width > shown.x + shown.width) shift = (shown.x + shown.width) - (panel.x + panel.width);
    if (shift == 0.0f) return;
    engine::Vec2 p = view->normalizedPosition();
    // Pixels become a share of the slack. With content of 1000 and a view of 600, slack is 400; a
    // panel 100 past the right edge gives a shift of -100, and x rises by 0.25.
    view->setNormalizedPosition({p.x - shift / slack, p.y});
}

} // namespace hivebreak
