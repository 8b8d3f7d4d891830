#pragma once
#include "engine/SceneObject.h"

namespace hivebreak {

// What every mission panel does the same way.
namespace panels {

// Colours the fade element (the object tagged "FadeElement") black with this alpha.
void setFadeAlpha(float alpha);
// Shows `group` and makes its first child the selected control, for pads and the keyboard.
void showAndSelectFirst(engine::SceneObject* group);
// Loads a scene at once.
void loadScene(int sceneIndex);
// Loads a scene in the background, behind the loading overlay when there is one.
void loadSceneBehindOverlay(int sceneIndex);
// Back to normal speed: every control that leaves or resumes a mission does it.
void resumeTime();

} // namespace panels
} // namespace hivebreak
