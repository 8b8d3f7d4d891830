#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::ui {

// Opacity and input rules for a whole subtree of the user interface.
class CanvasGroup : public Component {
public:
    // Multiplies the opacity of everything below (0..1).
    float alpha = 1.0f;
    // False makes every control below not interactable.
    bool interactable = true;
    // False lets pointers pass through everything below, whatever its opacity.
    bool blocksRaycasts = true;
    // True stops the groups above from applying here.
    bool ignoreParentGroups = false;

    static void describe(ClassBuilder<CanvasGroup>& c);

    // Product of the alphas of the active groups on `object` and above.
    static float alphaAt(const SceneObject& object);
    // False if a group on `object` or above is not interactable.
    static bool interactableAt(const SceneObject& object);
    // False if a group on `object` or above lets pointers through.
    static bool blocksRaycastsAt(const SceneObject& object);
};

} // namespace engine::ui
