/*
 * Exposes a parameterless PlaySound by name to the engine and forwards it to the AudioManager, if
 * one exists.
 */
#include "audio/SoundLoader.h"

namespace hivebreak {

void SoundLoader::describe(engine::ClassBuilder<SoundLoader>& c) {
    c.field("sound", &SoundLoader::sound);
    c.method("PlaySound", &SoundLoader::PlaySound);
}
HB_COMPONENT(SoundLoader);

void SoundLoader::PlaySound() {
    if (AudioManager* manager = AudioManager::instance()) manager->PlaySound(sound);
}

} // namespace hivebreak
