#pragma once
#include <optional>

#include "engine/LoadError.h"

namespace engine {

// A scene loading in the background. Progress runs from 0 to 0.9 while the scene is built;
// it stays at 0.9 while activation is held, and becomes 1 once the scene has replaced the
// current one.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(int sceneIndex) : sceneIndex_(sceneIndex) {}

    // 0..1 as described above.
    float progress() const { return progress_; }
    // True once the new scene is active (or loading failed).
    bool isDone() const { return done_; }
    // When false, the built scene waits at progress 0.9. True by default.
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // The index of the scene being loaded.
    int sceneIndex() const { return sceneIndex_; }
    // Why loading failed, if it did.
    const std::optional<LoadError>& error() const { return error_; }

    // Scene manager only.
    void setProgress(float p) { progress_ = p; }
    void finish() { progress_ = 1.0f; done_ = true; }
    void fail(LoadError e) { error_ = std::move(e); progress_ = 1.0f; done_ = true; }

private:
    int sceneIndex_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::optional<LoadError> error_;
};

} // namespace engine
