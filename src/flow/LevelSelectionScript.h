#pragma once
#include <memory>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/SceneLoadOperation.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
class SceneObject;
}

namespace hivebreak {

// The level chooser on the persistent object tagged "LevelChooser": carries the chosen
// level's name into the mission scene. One live copy; a copy that comes with a later scene
// removes its object at creation. In a world's mission list it also runs the brief: the
// brief panel ("BriefPanel", animator states "MainBriefIn" / "MainBriefOut") slides in over
// the list ("Menu", states "ChallengeUI" / "ChallengeUIOut") and back.
class LevelSelectionScript : public engine::Component {
public:
    std::string levelName;          // "Mayan/00" and so on
    std::string activeDescription;  // the brief of the mission chosen last
    std::string activeTitle;        // its name ("Jungle 2") and rule ("Time limit"), shown above it
    std::string activeRule;
    bool practice = false;          // the chosen level is played as practice (the brief's "Practice")
    std::string dailyDate;          // a daily run's UTC date ("2026-12-25"); empty for any other run
    std::string levelNotLoaded;     // a level that did not load, for the menu to tell the player; cleared once told
    engine::ComponentRef<engine::ui::Text> missionBrief; // the list's "BriefMessage" text
    engine::ComponentRef<engine::ui::Text> missionTitle; // its "BriefTitle" and "BriefRule" texts
    engine::ComponentRef<engine::ui::Text> missionRule;
    engine::ObjectRef briefPanel;   // the list's "BriefPanel"
    engine::ObjectRef levelsPanel;  // the list's "Menu"
    std::shared_ptr<engine::SceneLoadOperation> asyncOperation; // the last load it started

    static void describe(engine::ClassBuilder<LevelSelectionScript>& c);
    // The registered chooser, or a live one found and registered; nullptr if none exists.
    static LevelSelectionScript* instance();
    // Chooses mission `name` and shows its brief: the brief panel comes in half a second
    // after the list starts to slide out, already showing activeDescription.
    void setLevel(const std::string& name);
    // levelName = name, then load the mission scene (practice and the daily date stay as set).
    void setLevelWithoutDescription(const std::string& name);
    // Load the mission scene again with the same level.
    void setSameLevel();
    // The brief's cancel: the brief leaves, the list returns half a second later.
    void CancelLevelSelection();
    // The brief's accept: the brief leaves and the mission scene loads with levelName.
    void LoadSelectedLevel();
    // The brief's practice: as LoadSelectedLevel, but the mission is played as practice (and
    // its retries too, until another mission is chosen).
    void LoadSelectedPractice();
    // Loads `scene` in the background behind the loading overlay (at once without one); a
    // scene the table does not hold is logged and nothing changes.
    void loadScene(int scene);
    // The brief texts show activeDescription, activeTitle and activeRule (those that exist).
    void setDescription();
    // Brief panel plays "MainBriefIn" / the list plays "ChallengeUI".
    void BriefPanelDelayed();
    void LevelPanelDelayed();
    // The first object named "BriefPanel" with an animator / "BriefMessage" with a text in
    // the active scene, switched off ones included; nullptr if none.
    static engine::SceneObject* FindBriefPanel();
    static engine::ui::Text* FindBriefMessage();
    // The first text element on an object named `name` in the active scene; nullptr if none.
    static engine::ui::Text* findText(std::string_view name);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void levelLoaded(engine::Scene& scene);
    // Steps 2-5 of the re-binding: finds the mission list's panels and texts.
    void bindToScene(engine::Scene& scene);
    void play(engine::SceneObject* panel, const std::string& state);
    // The brief's accept, as practice or not.
    void startChosen(bool asPractice);
    // The list takes the pad and keyboard only while it is shown.
    void setListInteractable(bool on);
    void select(engine::SceneObject* control);
    engine::Sequence delayed(float seconds, void (LevelSelectionScript::*then)());
    engine::Subscription sceneLoaded_;
    engine::ObjectRef pressedButton_; // the mission button that opened the brief
};

} // namespace hivebreak
