#include "audio/ChallengeMusicLoader.h"

#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(ChallengeMusicLoader);

void ChallengeMusicLoader::describe(engine::ClassBuilder<ChallengeMusicLoader>& c) {
    c.field("defeat", &ChallengeMusicLoader::defeat).field("victory", &ChallengeMusicLoader::victory);
}

void ChallengeMusicLoader::onStart() {
    manager = ChallengeManager::find();
    // The mission scene always holds its level; without one there is nobody to tell.
    if (!manager) return;
    manager->defeatMusic = defeat;
    manager->victoryMusic = victory;
}

} // namespace hivebreak
