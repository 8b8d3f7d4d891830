#pragma once
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace engine::ui {
class ScrollRect;
}

namespace hivebreak {

// The character screen's chooser, on its scrolling view: one panel per character, only the
// unlocked ones shown, each with a toggle of one group and a label (a canvas group) that is
// visible on the chosen panel only. The choice reaches the preferences ("Character",
// "ScrollPosition") only through saveAndReturnToTitleScreen(); leaving any other way drops it.
class CharSelectionScript : public engine::Component {
public:
    // The stored names: the values of "Character" and the keys of the characters' unlock flags.
    static constexpr const char* Lillith = "Lillith";
    static constexpr const char* Alien = "Alien";
    static constexpr const char* Robot = "Robot";
    static constexpr const char* Dude = "Commando";
    static constexpr const char* Scientist = "Scientist";
    static constexpr const char* Colonel = "Colonel";

    // One panel of the view.
    struct Character {
        std::string characterName;      // one of the six stored names
        engine::ObjectRef characterPanel; // carries a Toggle; the label's CanvasGroup is below it
        bool isSelected = false;         // the one chosen in this visit
    };

    bool debugEmAll = false;           // shows every panel, unlocked or not (tests, trailers)
    std::vector<Character> characters; // the panels in display order
    engine::ObjectRef lastChoosen;     // the panel chosen last in this visit, or none
    engine::Vec2 lastPosition;         // the view's normalised position to restore or store
    bool hasLoaded = false;            // toggle changes are ignored until the panels are set up
    AudioManager::Clip chooseSound;    // played once when the player turns a panel on

    static void describe(engine::ClassBuilder<CharSelectionScript>& c);

    // Sets the panels up from the stored choice and unlock flags and restores the scroll.
    void loadCharPanel();
    // Makes `selected` (a panel of `characters`) the chosen one; nothing for none or before
    // the set-up. Toggles bind to it by the panel's name.
    void hideNotSelectedLabels(engine::SceneObject* selected);
    void hideNotSelectedLabelsNamed(std::string panelName);
    // Stores the chosen character and the scroll position; nothing when none was chosen.
    void saveAndReturnToTitleScreen();
    // DoAligment() after 1.25 real seconds.
    engine::Sequence Align();
    // Sets the view's normalised position to lastPosition.
    void DoAligment();

    // The scrolling view this sits on (nullptr if none).
    engine::ui::ScrollRect* scrollView() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    Character* entryOf(const engine::SceneObject* panel);
    static void setLabelAlpha(engine::SceneObject* panel, float alpha);
    // Sizes the content to the shown panels: centred when they fit, else from the left edge.
    void fitContent();
    // Scrolls so that a panel newly selected (keyboard, pad) is wholly in view.
    void keepSelectionInView();
    // True when `panel` is wholly inside the view.
    bool inView(const engine::SceneObject& panel) const;

    engine::ObjectRef followed_; // the selection keepSelectionInView last saw
};

} // namespace hivebreak

template <> struct engine::RecordTraits<hivebreak::CharSelectionScript::Character> {
    static void describe(RecordBuilder<hivebreak::CharSelectionScript::Character>& r);
};
