/*
 * Queues every object tagged as a level chooser for removal, with no delay, when its own object is
 * created.
 */
#include "flow/LevelChoosersCleanup.h"

#include "engine/Engine.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(LevelChoosersCleanup);

void LevelChoosersCleanup::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    for (engine::SceneObject* chooser : e.findAllWithTag(tags::LevelChooser)) e.removeLater(*chooser, 0.0f);
}

} // namespace hivebreak
