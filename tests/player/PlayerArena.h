#pragma once
#include <string>
#include <vector>

#include "GameFixture.h"
#include "effects/MessageSystem.h"
#include "engine/ObjectLoader.h"
#include "engine/ui/Text.h"
#include "hud/HUDScript.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/CharacterMover2D.h"
#include "player/PlayerScript.h"

namespace hbtest {

// A walled 20 x 10 tile arena with a platform, the mission's partner objects (map, HUD,
// floating messages, dust) and a character from the real templates. The floor's top is at
// y = 12; the platform spans x 96..144 with its top at y = 72.
class PlayerArena : public GameFixture {
protected:
    static constexpr float kFloorTop = 12.0f;
    static constexpr float kPlatformTop = 72.0f;

    void SetUp() override {
        level = build(R"({
          "name": "Map", "tag": "Map",
          "components": [ { "type": "ChallengeManager" } ],
          "children": [ { "name": "Tilemap", "components": [ { "type": "TileMap", "TileWidth": 12, "TileHeight": 12,
            "arena": [
              "####################",
              "#..................#",
              "#..................#",
              "#..................#",
              "#.......====.......#",
              "#..................#",
              "#..................#",
              "#..................#",
              "#..................#",
              "####################" ] } ] } ]
        })");
        manager = level->getComponent<hivebreak::ChallengeManager>();
        hud = build(R"({ "name": "HUD", "tag": "HUD", "children": [
            { "name": "Numbers", "components": [ { "type": "HUDScript", "shieldText": "Shield" } ] },
            { "name": "Shield", "components": [ { "type": "Text" } ] } ] })");
        messageCanvas = build(R"({ "name": "Messages", "tag": "MessageCanvas",
            "components": [ { "type": "MessageSystem", "textObject": "Prefabs/Mission/FloatingText" } ] })");
        spawn("Prefabs/Mission/PlayerDust");
        manager->isGamePlaying = true;
    }

    // A live copy of an object tree written as JSON.
    engine::SceneObject* build(const std::string& json) {
        auto t = templateFromJson(engine(), json, "arena.json");
        return t ? &engine().instantiate(*t) : nullptr;
    }

    // The character from its template, standing on the floor at x.
    hivebreak::PlayerScript* character(const std::string& name = "Lillith", float x = 60.0f) {
        engine::SceneObject* o = spawn("Prefabs/Characters/" + name, {x, 40.0f, 0.0f});
        if (!o) return nullptr;
        player = o;
        script = o->getComponent<hivebreak::PlayerScript>();
        mover = o->getComponent<platform::CharacterMover2D>();
        seconds(0.5f);
        return script;
    }

    // A trigger body of `tag` on `layer`, placed on the character at the next step.
    engine::SceneObject* toucher(const std::string& tag, const std::string& layer, const std::string& extra = "") {
        std::string json = R"({ "name": ")" + tag + R"(", "tag": ")" + tag + R"(", "layer": ")" + layer +
                           R"(", "position": [400, 300], "components": [ { "type": "Rigidbody2D", "bodyType": "Kinematic" },
                              { "type": "BoxCollider2D", "size": [8, 8], "isTrigger": true } )" + extra + "] }";
        return build(json);
    }
    // Puts `o` on the character for a few frames, then takes it away again.
    void touch(engine::SceneObject* o) {
        o->transform().setPosition(player->transform().position());
        ticks(2);
        o->transform().setPosition({400, 300, 0});
        ticks(2);
    }

    engine::Vec3 pos() const { return player->transform().position(); }
    // The floating texts on screen now.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& child : messageCanvas->children())
            if (child->activeSelf())
                if (auto* t = child->getComponent<engine::ui::Text>()) out.push_back(t->text);
        return out;
    }
    // The HUD's shield number.
    std::string hudShield() const { return hud->find("Shield")->getComponent<engine::ui::Text>()->text; }

    engine::SceneObject* level = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* messageCanvas = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* player = nullptr;
    hivebreak::PlayerScript* script = nullptr;
    platform::CharacterMover2D* mover = nullptr;
};

} // namespace hbtest
