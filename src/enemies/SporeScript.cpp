/*
 * Ends a pooled spore by timer, by touching the player or, silently, by a won mission. Its life is
 * drawn anew whenever it is enabled, so a reused copy does not keep an old time.
 */
#include "enemies/SporeScript.h"

#include "engine/Engine.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(SporeScript);

void SporeScript::describe(engine::ClassBuilder<SporeScript>& c) {
    c.field("timeToLive", &SporeScript::timeToLive).field("popSound", &SporeScript::popSound);
    c.method("killIt", &SporeScript::killIt);
}

void SporeScript::onCreate() {
    shake = getComponent<ScreenShake>();
    manager = ChallengeManager::find();
}

void SporeScript::onEnable() { invoke("killIt", engine::Engine::instance().random().range(timeToLive.x, timeToLive.y)); }

void SporeScript::onFrame() {
    // A failed mission does not clear the spores; they run out their time as usual.
    if (manager && manager->isGameDone && !manager->isGameFailed) {
        cancelInvoke();
        platform::TemplatePool::instance().recycle(object());
    }
}

void SporeScript::touch(engine::SceneObject& other) {
    if (other.compareTag(tags::Player)) killIt();
}

void SporeScript::killIt() {
    if (ScreenShake* s = shake.get()) s->setCameraShake();
    if (popSound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(popSound);
    }
    platform::TemplatePool::instance().recycle(object());
    // After a burst on the player the timer is still pending, and it must not fire on a copy that
    // is back in the pool.
    cancelInvoke();
}

} // namespace hivebreak
