/*
 * Queues scene changes and carries them out in update(), except for loadSceneNow(), which acts at
 * once. Each change has two steps: build() makes the object tree from the table's asset path, then
 * activate() swaps it in and raises sceneLoaded. A failed build is logged and leaves the active
 * scene as it was. Background loads keep their built tree in background_ until their turn comes.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"

namespace engine {

// With duplicate names the first row wins.
std::optional<int> SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (table_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

Result<std::shared_ptr<SceneObject>> SceneManager::build(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table_.size())
        return LoadError{"scene table", "", "no scene with index " + std::to_string(index)};
    return ObjectLoader::loadScene(table_[static_cast<std::size_t>(index)].path, engine_.resources());
}

// Precondition: index is within the table, which build() has checked for its callers.
void SceneManager::activate(int index, std::shared_ptr<SceneObject> holder) {
    const SceneEntry& entry = table_[static_cast<std::size_t>(index)];
    // Must be read before the replacement, while the outgoing scene is still the active one.
    previous_ = engine_.activeScene().buildIndex();
    engine_.replaceActiveScene(std::make_unique<Scene>(entry.name, index), std::move(holder));
    sceneLoaded.raise(engine_.activeScene());
}

Status<> SceneManager::loadScene(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table_.size()) {
        LoadError e{"scene table", "", "no scene with index " + std::to_string(index)};
        Log::error(e.describe());
        return e;
    }
    // A second request before the next update() overwrites the first, so the last one wins.
    immediate_ = index;
    return {};
}

Status<> SceneManager::loadSceneNow(int index) {
    auto built = build(index);
    if (!built) {
        Log::error(built.error().describe());
        return built.error();
    }
    activate(index, built.value());
    return {};
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int index) {
    auto op = std::make_shared<SceneLoadOperation>(index);
    if (index < 0 || static_cast<std::size_t>(index) >= table_.size()) {
        LoadError e{"scene table", "", "no scene with index " + std::to_string(index)};
        Log::error(e.describe());
        op->fail(e);
        return op;
    }
    // Nothing is built yet; the first update() that reaches this entry does that.
    background_.push_back({op, nullptr, false});
    return op;
}

bool SceneManager::isLoading() const { return immediate_.has_value() || !background_.empty(); }

void SceneManager::update() {
    if (immediate_) {
        int index = *immediate_;
        // Cleared before loading, so a loadScene() call made by a sceneLoaded handler is kept for
        // the next update().
        immediate_.reset();
        loadSceneNow(index);
    }
    // Only the oldest background load may activate; the others wait their turn built.
    bool first = true;
    for (auto it = background_.begin(); it != background_.end();) {
        Pending& p = *it;
        if (!p.tried) {
            p.tried = true;
            auto built = build(p.op->sceneIndex());
            if (!built) {
                Log::error(built.error().describe());
                p.op->fail(built.error());
                // A failed load leaves `first` unchanged, so it doesn't block the load behind it.
                it = background_.erase(it);
                continue;
            }
            p.built = built.value();
            p.op->setProgress(0.9f);
            first = false; // seen at 0.9 for at least one frame before it activates
            ++it;
            continue;
        }
        // Suppose A and B are queued together. One update builds both, the next activates A, and
        // the one after activates B. If A's activation is held, B waits too, even when B allows
        // it.
        if (first && p.op->allowSceneActivation()) {
            auto op = p.op;
            auto holder = std::move(p.built);
            // The operation and tree are taken out and the entry erased before activate(), because
            // a sceneLoaded handler may call loadSceneAsync() and reallocate background_, leaving
            // `p` and `it` dangling.
            background_.erase(it);
            activate(op->sceneIndex(), std::move(holder));
            // Comes after activation, so handlers of sceneLoaded still see isDone() as false.
            op->finish();
            return; // one scene change per frame
        }
        first = false;
        ++it;
    }
}

} // namespace engine
