#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/EnemyLife.h"
#include "engine/ObjectLoader.h"
#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "player/PlayerScript.h"
#include "weapons/Shoot.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponOptions.h"

namespace hbtest {

// A small stage for the weapons on the real weapon, shot and pickup templates: a mission
// manager that is playing, the player's effect pool, the mission interface, and a
// character at (100, 50) facing left with the handgun, the machine gun and the shotgun in its
// slots. Walls and enemies are placed by each test.
class WeaponsFixture : public GameFixture {
protected:
    void SetUp() override { buildStage(); }

    // The real mission interface (HUD and floating texts) instead of bare stand-ins; it costs
    // drawing time, so only the tests that read it ask for it.
    bool withInterface = false;

    // Everything but the character (so that a test can set up the mission first), then it.
    void buildStage(bool withCharacter = true) {
        map = make(R"({"name": "Map", "tag": "Map", "components": [{"type": "ChallengeManager", "goalKills": 1000, "goalTime": 100000}],
                       "children": [{"name": "Tilemap", "components": [
                           {"type": "TileMap", "weaponSpawnPoints": [[10, 2], [20, 2]]}]}]})");
        manager = map->getComponent<hivebreak::ChallengeManager>();
        manager->isGamePlaying = true;
        spawn("Prefabs/Mission/ExplosionPool");
        if (withInterface) {
            ui = spawn("Prefabs/Mission/Interface");
        } else {
            make(R"({"name": "HUD", "tag": "HUD", "children": [{"name": "Numbers", "components": [{"type": "HUDScript"}]}]})");
            make(R"({"name": "Messages", "tag": "MessageCanvas", "components": [{"type": "MessageSystem"}]})");
        }
        tick();
        if (withCharacter) addCharacter();
    }

    void addCharacter(engine::Vec3 at = {100, 50, 0}) {
        character = make(R"({"name": "Hero", "tag": "Player", "layer": "Player", "components": [
            {"type": "Sprite", "image": "Sprites/Test/Hero"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "isTrigger": true, "size": [12, 20]},
            {"type": "PlayerScript"},
            {"type": "WeaponHandler", "weaponList": ["Prefabs/Weapons/Handgun", "Prefabs/Weapons/Machinegun",
                                                     "Prefabs/Weapons/Shotgun"]}]})",
                         at);
        player = character->getComponent<hivebreak::PlayerScript>();
        handler = character->getComponent<hivebreak::WeaponHandler>();
    }

    // An object built from JSON text at `at`.
    engine::SceneObject* make(const std::string& json, engine::Vec3 at = {}) {
        auto t = templateFromJson(engine(), json, "stage.json");
        if (!t) return nullptr;
        made_.push_back(t);
        return &engine().instantiate(*made_.back(), at, {});
    }

    // A solid wall tagged "Wall", as the level map builds them.
    engine::SceneObject* wall(engine::Vec3 at, engine::Vec2 size = {12, 120}) {
        return make(R"({"name": "Walls", "tag": "Wall", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [)" +
                        std::to_string(size.x) + "," + std::to_string(size.y) + "]}]}",
                    at);
    }

    // A standing enemy with `life` points, kinematic with a trigger box like the walking bugs.
    hivebreak::EnemyLife* enemy(engine::Vec3 at, float life = 100.0f) {
        auto* o = make(R"({"name": "Bug", "tag": "Enemy", "layer": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [12, 10]},
            {"type": "EnemyLife"}]})",
                       at);
        auto* l = o->getComponent<hivebreak::EnemyLife>();
        l->lifePoints = life;
        return l;
    }

    // The weapon in the character's hand.
    engine::SceneObject* held() const { return handler->heldWeapon(); }
    hivebreak::Shoot* shooter() const { return held() ? held()->getComponent<hivebreak::Shoot>() : nullptr; }
    hivebreak::WeaponOptions* options() const {
        return held() ? held()->getComponent<hivebreak::WeaponOptions>() : nullptr;
    }
    void hold(const std::string& weapon) { handler->SetWeapon(asset(weapon)); }
    engine::AssetRef<engine::Template> asset(const std::string& path) { return {prefab(path), path}; }

    // Switched-on copies of the template named `name`.
    std::vector<engine::SceneObject*> live(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        engine().forEachObject([&](engine::SceneObject& o) {
            if (o.name() == name + "(Clone)") out.push_back(&o);
            return true;
        });
        return out;
    }
    // The ammunition count on the HUD.
    std::string ammoShown() const {
        auto* o = ui ? ui->find("HUD/StatsPanel/AmmoCount") : nullptr;
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<no ammunition text>";
    }
    // The floating texts showing now.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto* o : live("FloatingText"))
            if (auto* t = o->getComponent<engine::ui::Text>()) out.push_back(t->text);
        return out;
    }
    bool showing(const std::string& text) {
        auto m = messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }

    // Frames until `done` or `limit` frames; true if it came.
    template <typename F> bool until(F done, int limit = 90) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    engine::SceneObject* map = nullptr;
    engine::SceneObject* ui = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* character = nullptr;
    hivebreak::PlayerScript* player = nullptr;
    hivebreak::WeaponHandler* handler = nullptr;

private:
    std::vector<std::shared_ptr<engine::Template>> made_;
};

} // namespace hbtest
