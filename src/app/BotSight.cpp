/*
 * Sorts the engine's objects into the bot's lists by comparing tag numbers: the constructor
 * resolves the tag names, and each look drops the previous results, then refills them with
 * non-owning pointers in one walk.
 */
#include "app/BotSight.h"

#include "engine/Engine.h"
#include "mission/Tags.h"

namespace app {
namespace {

// A tag missing from the table matches no object.
engine::Tag tagNamed(std::string_view name) { return engine::Tags::table().find(name).value_or(-1); }

} // namespace

// The names are looked up only here, so the tag table must be filled first; a tag registered later
// stays -1 in this object.
BotSight::BotSight()
    : mapTag_(tagNamed(hivebreak::tags::Map)), playerTag_(tagNamed(hivebreak::tags::Player)),
      buddyTag_(tagNamed(hivebreak::tags::Buddy)), enemyTag_(tagNamed(hivebreak::tags::Enemy)),
      enemyShotTag_(tagNamed(hivebreak::tags::EnemyAmmo)), orbTag_(tagNamed(hivebreak::tags::Orb)) {}

void BotSight::look(engine::Engine& engine) {
    map = nullptr;
    player = nullptr;
    buddy = nullptr;
    enemies.clear();
    enemyShots.clear();
    orbs.clear();
    capsules.clear();
    // One walk instead of a search per tag: the bot asks for these every frame.
    engine.forEachObject([this](engine::SceneObject& o) {
        const engine::Tag tag = o.tag();
        if (tag == mapTag_) {
            if (!map) map = &o;
        } else if (tag == playerTag_) {
            if (!player) player = &o;
        } else if (tag == buddyTag_) {
            if (!buddy) buddy = &o;
        } else if (tag == enemyTag_) {
            enemies.push_back(&o);
        } else if (tag == enemyShotTag_) {
            enemyShots.push_back(&o);
        } else if (tag == orbTag_) {
            orbs.push_back(&o);
        }
        // Apart from the tag chain, so a root named "Capsule" is listed here even when its tag
        // already put it elsewhere.
        if (o.parent() == nullptr && o.name().find("Capsule") != std::string::npos) capsules.push_back(&o);
        return true;
    });
}

} // namespace app
