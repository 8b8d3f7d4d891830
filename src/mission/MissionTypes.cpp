/*
 * Binds the fields of the mission records to names; the asset headers are included because the
 * records' own header only forward-declares those types.
 */
#include "mission/MissionTypes.h"

#include "engine/ClassInfo.h"
#include "engine/Template.h"
#include "engine/render/SpriteSheet.h"

using namespace hivebreak::mission;

// The strings stand apart from the members, so renaming a member leaves its string unchanged.
void engine::RecordTraits<EnemyWave>::describe(RecordBuilder<EnemyWave>& r) {
    r.field("nextWave", &EnemyWave::nextWave).field("enemies", &EnemyWave::enemies);
    r.field("timeToSpawn", &EnemyWave::timeToSpawn).field("maxEnemies", &EnemyWave::maxEnemies);
}

void engine::RecordTraits<Unlocked>::describe(RecordBuilder<Unlocked>& r) {
    r.field("image", &Unlocked::image).field("name", &Unlocked::name);
}

void engine::RecordTraits<EnemyList>::describe(RecordBuilder<EnemyList>& r) { r.field("enemies", &EnemyList::enemies); }
