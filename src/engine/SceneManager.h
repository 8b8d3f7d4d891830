#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Result.h"
#include "engine/SceneLoadOperation.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;

// One row of the scene table: the scene's name and the asset path of its file.
struct SceneEntry {
    std::string name;
    std::string path;
};

// Loads scenes by their index in the scene table, at once or in the background, and replaces
// the active scene with them; persistent objects survive.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Sets the scene table (index = position).
    void setTable(std::vector<SceneEntry> table) { table_ = std::move(table); }
    const std::vector<SceneEntry>& table() const { return table_; }
    // Index of the scene named `name`, if it is in the table.
    std::optional<int> indexOf(std::string_view name) const;

    // Replaces the active scene with scene `index` at the end of the current frame.
    // Returns an error at once for an index outside the table.
    Status<> loadScene(int index);
    // Replaces the active scene now (start-up and tests; not from inside a hook).
    Status<> loadSceneNow(int index);
    // Starts loading scene `index` in the background. Never null; a bad index gives an
    // operation that is done with an error.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int index);
    // True while a scene change is under way or asked for.
    bool isLoading() const;
    // The index of the scene the active one replaced; -1 for the first scene of the run.
    int previousIndex() const { return previous_; }

    // Raised after a scene has replaced the active one (its objects are created and enabled).
    Event<Scene&> sceneLoaded;

    // Main loop: advances background loads; at the end of a frame, carries out the changes.
    void update();

private:
    struct Pending {
        std::shared_ptr<SceneLoadOperation> op;
        std::shared_ptr<SceneObject> built;
        bool tried = false;
    };
    Result<std::shared_ptr<SceneObject>> build(int index);
    void activate(int index, std::shared_ptr<SceneObject> holder);

    Engine& engine_;
    std::vector<SceneEntry> table_;
    std::optional<int> immediate_;
    int previous_ = -1;
    std::vector<Pending> background_;
};

} // namespace engine
