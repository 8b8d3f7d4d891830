/*
 * Asks the shared AudioManager for a scene's track on start, so a song that is already current is
 * not restarted.
 */
#include "audio/MusicLoader.h"

namespace hivebreak {

void MusicLoader::describe(engine::ClassBuilder<MusicLoader>& c) { c.field("song", &MusicLoader::song); }
HB_COMPONENT(MusicLoader);

void MusicLoader::onStart() {
    AudioManager* manager = AudioManager::instance();
    if (!manager) return;
    if (song) manager->PlayMusic(song);
    else manager->StopMusic();
}

} // namespace hivebreak
