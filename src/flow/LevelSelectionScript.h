#pragma once
#include <memory>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneLoadOperation.h"

namespace engine {
class Scene;
}

namespace hivebreak {

// The level chooser on the persistent object tagged "LevelChooser": carries the chosen
// level's name into the mission scene. One live copy; a copy that comes with a later scene
// removes its object at creation.
class LevelSelectionScript : public engine::Component {
public:
    std::string levelName;          // "Mayan/00" and so on
    std::string activeDescription;  // the brief of the mission chosen last
    std::string levelNotLoaded;     // a level that did not load, for the menu to tell the player; cleared once told
    std::shared_ptr<engine::SceneLoadOperation> asyncOperation; // the last load it started

    static void describe(engine::ClassBuilder<LevelSelectionScript>& c);
    // The registered chooser, or a live one found and registered; nullptr if none exists.
    static LevelSelectionScript* instance();
    // levelName = name, then load the mission scene.
    void setLevelWithoutDescription(const std::string& name);
    // Load the mission scene again with the same level.
    void setSameLevel();
    // Loads `scene` in the background behind the loading overlay (at once without one); a
    // scene the table does not hold is logged and nothing changes.
    void loadScene(int scene);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void levelLoaded(engine::Scene& scene);
    engine::Subscription sceneLoaded_;
};

} // namespace hivebreak
