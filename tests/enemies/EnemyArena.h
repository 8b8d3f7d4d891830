#pragma once
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ObjectLoader.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/TemplatePool.h"

namespace hbtest {

// A small walled arena with the mission's enemy-side parts: a level root tagged "Map" with
// its manager and map, the blood pool and the enemy effect pool, on the real templates.
//
//   row 0 (top)  ####################
//                #..................#
//                #..................#
//                #......P...........#
//                #....========......#   platform: x 60..156, top at y = 72
//                #..................#
//                #..................#
//                #..P...............#
//                #..................#
//   bottom       ####################   floor top at y = 12
class EnemyArena : public GameFixture {
protected:
    static constexpr float kFloorTop = 12.0f;
    static constexpr float kPlatformTop = 72.0f;
    static constexpr float kPlatformLeft = 60.0f;
    static constexpr float kPlatformRight = 156.0f;

    EnemyArena() {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        auto level = levelFrom(R"({
          "name": "Map", "tag": "Map",
          "components": [{ "type": "ChallengeManager", "selectedMode": "Survival", "goalTime": 9999,
                          "selectedEnemies": ["Flea"], "maximumEnemies": 5, "goalKills": 999 }],
          "children": [{ "name": "Tilemap", "components": [{
            "type": "TileMap", "tileSet": "Sprites/Tiles/Jungle", "portalToSpawn": "Prefabs/Enemies/EnemySpawner",
            "arena": [
              "####################",
              "#..................#",
              "#..................#",
              "#......P...........#",
              "#....========......#",
              "#..................#",
              "#..................#",
              "#..P...............#",
              "#..................#",
              "####################"]}]}]
        })");
        engine::SceneObject& root = engine().instantiate(*level, {}, {});
        manager = root.getComponent<hivebreak::ChallengeManager>();
        map = root.find("Tilemap")->getComponent<hivebreak::TileMap>();
        if (manager && !manager->map) manager->map = map;
        tick();
    }

    // A template from JSON text, on the real assets.
    std::shared_ptr<engine::Template> levelFrom(const std::string& json) {
        return templateFromJson(engine(), json, "level.json");
    }

    // A copy of a real template taken the way portals take them (switched on from its pool).
    engine::SceneObject* release(const std::string& path, engine::Vec3 at) {
        auto t = prefab(path);
        if (!t) return nullptr;
        keep_.push_back(t);
        platform::TemplatePool::instance().createPool(t.get(), 10);
        return platform::TemplatePool::instance().take(t.get(), at, {});
    }

    // A stand-in for the character: just an object tagged "Player".
    engine::SceneObject& player(engine::Vec3 at) {
        engine::SceneObject& p = engine().createObject("Player");
        p.setTag("Player");
        p.transform().setPosition(at);
        return p;
    }

    hivebreak::ChallengeManager* manager = nullptr;
    hivebreak::TileMap* map = nullptr;

private:
    std::vector<std::shared_ptr<engine::Template>> keep_;
};

} // namespace hbtest
