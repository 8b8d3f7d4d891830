#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

class ChallengeManager;

// Gives the mission manager the mission scene's defeat and victory music at the first frame.
class ChallengeMusicLoader : public engine::Component {
public:
    AudioManager::Clip defeat;
    AudioManager::Clip victory;
    ChallengeManager* manager = nullptr;

    static void describe(engine::ClassBuilder<ChallengeMusicLoader>& c);
    void onStart() override;
};

} // namespace hivebreak
