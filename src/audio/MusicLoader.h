#pragma once
#include "audio/AudioManager.h"

namespace hivebreak {

// Picks a scene's music without code: plays `song` at its first frame, or stops the music
// when no song is set.
class MusicLoader : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MusicLoader>& c);
    void onStart() override;

    AudioManager::Clip song;
};

} // namespace hivebreak
