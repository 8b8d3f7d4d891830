#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "effects/MessageSystem.h"
#include "engine/ObjectLoader.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"
#include "mission/EnemySpawner.h"
#include "panels/EndPanel.h"
#include "services/ShareSheet.h"

namespace hbtest {

// An end panel that remembers when it was asked to slide in.
class RecordingEndPanel : public hivebreak::EndPanel {
public:
    std::vector<float> delays;
    void showPanel(float delay) override { delays.push_back(delay); }
};

// The mission scene around a level: the interface objects the mission manager finds by name
// and tag, an end panel that records its calls, and a small arena built from JSON.
class MissionFixture : public GameFixture {
protected:
    MissionFixture() { standInMissingTemplates(); }

    // Templates other teams deliver later: until their files exist, a bare object of the
    // agreed name stands in (the portal with its EnemySpawner), so levels load today.
    void standInMissingTemplates() {
        const char* paths[] = {"Prefabs/Enemies/EnemySpawner", "Prefabs/Pickups/WeaponSpawner", "Prefabs/Weapons/Handgun",
                               "Prefabs/Weapons/Machinegun", "Prefabs/Enemies/Flea", "Prefabs/Enemies/Worm",
                               "Prefabs/Enemies/Spider", "Prefabs/Enemies/RedWorm", "Prefabs/Enemies/Scorpion",
                               "Prefabs/Enemies/BigBug"};
        for (const std::string path : paths) {
            if (std::filesystem::exists(std::string(HB_SOURCE_ASSET_DIR) + "/" + path + ".json")) continue;
            const std::string name = path.substr(path.rfind('/') + 1);
            auto root = engine::SceneObject::create(name);
            if (name == "EnemySpawner") root->addComponent<hivebreak::EnemySpawner>();
            engine().resources().store(path, std::make_shared<engine::Template>(root, path));
        }
    }

    static std::shared_ptr<engine::anim::AnimationController> statesNamed(std::vector<std::string> names) {
        std::vector<engine::anim::AnimationState> states;
        for (auto& n : names) {
            engine::anim::AnimationState s;
            s.name = n;
            s.length = 0.5f;
            s.loop = false;
            states.push_back(std::move(s));
        }
        return std::make_shared<engine::anim::AnimationController>(nullptr, std::move(states), names.front());
    }

    // The interface of the mission scene, as the manager expects it.
    void buildInterface() {
        engine::Engine& e = engine();
        endText = e.createObject("EndText").addComponent<engine::ui::Text>();
        auto& unlock = e.createObject("UnlockPanel");
        auto& strip = e.createObject("StripPanel", &unlock);
        unlockIcon = e.createObject("Icon", &strip).addComponent<engine::ui::Image>();
        unlockText = e.createObject("UnlockText", &unlock).addComponent<engine::ui::Text>();
        e.createObject("PausePanel");
        auto& canvas = e.createObject("Messages");
        canvas.setTag("MessageCanvas");
        canvas.addComponent<hivebreak::MessageSystem>();
        auto& shareObject = e.createObject("ShareSheet");
        shareObject.setTag("Share");
        share = shareObject.addComponent<hivebreak::ShareSheet>();
        auto& fadeObject = e.createObject("Fade");
        fadeObject.setTag("FadeElement");
        fade = fadeObject.addComponent<engine::render::Sprite>();
        fade->color = engine::Rgba::clear();
        auto& brief = e.createObject("PanelBrief");
        auto& briefPanel = e.createObject("BriefPanel", &brief);
        briefAnimator = briefPanel.addComponent<engine::anim::Animator>();
        briefAnimator->controller = {statesNamed({"MainBriefIn", "MainBriefOut"}), "test"};
        briefText = e.createObject("BriefMessage", &briefPanel).addComponent<engine::ui::Text>();
        briefText->text = "written in the level";
        auto& endCanvas = e.createObject("EndCanvas");
        endMessage = e.createObject("EndMessage", &endCanvas).addComponent<engine::anim::Animator>();
        endMessage->controller = {statesNamed({"Idle", "EndMessageVictorySlideIn"}), "test"};
        endPanelObject = &e.createObject("EndPanel", &endCanvas);
        endPanel = endPanelObject->addComponent<RecordingEndPanel>();
        endPanelObject->setActive(false);
    }

    // A small arena with three portal points under a mission manager with these fields
    // (a JSON object body: "\"selectedMode\": \"Survival\", \"goalTime\": 60").
    static std::string levelJson(const std::string& managerFields, bool withPortals = true) {
        return R"({"name": "TestLevel", "tag": "Map", "components": [{"type": "ChallengeManager", )" + managerFields +
               R"(}], "children": [{"name": "Tilemap", "components": [{"type": "TileMap", "tileSet": "Sprites/Tiles/Jungle",
               "portalToSpawn": "Prefabs/Enemies/EnemySpawner", "arena": [
               "############",
               "#)" + std::string(withPortals ? "..P....P.." : "..........") + R"(#",
               "#..........#",
               "#...====...#",
               "#)" + std::string(withPortals ? "....P....." : "..........") + R"(#",
               "#..........#",
               "#....S.....#",
               "############"]}]}]})";
    }

    // Builds the interface and the level and runs one frame; the end panel registers itself
    // with the manager.
    hivebreak::ChallengeManager* startMission(const std::string& managerFields, bool withPortals = true) {
        buildInterface();
        levelTemplate = templateFrom(levelJson(managerFields, withPortals));
        if (!levelTemplate) return nullptr;
        level = &engine().instantiate(*levelTemplate);
        manager = level->getComponent<hivebreak::ChallengeManager>();
        manager->panel = endPanel;
        manager->endPanel = endPanelObject;
        tick(); // the first frame: the portal pool and the weapon spawner
        return manager;
    }

    // The character on the map.
    engine::SceneObject& addPlayer(engine::Vec3 at = {60, 30, 0}) {
        auto& p = engine().createObject("Player");
        p.setTag("Player");
        p.transform().setPosition(at);
        return p;
    }

    void play() { manager->isGamePlaying = true; }

    // Removes everything of the active scene (the next case of a table starts afresh).
    void clearScene() {
        std::vector<engine::SceneObject*> roots;
        for (auto& r : engine().activeScene().roots()) roots.push_back(r.get());
        for (auto* r : roots) r->remove();
        tick();
    }

    engine::ui::Text* endText = nullptr;
    engine::ui::Image* unlockIcon = nullptr;
    engine::ui::Text* unlockText = nullptr;
    hivebreak::ShareSheet* share = nullptr;
    engine::render::Sprite* fade = nullptr;
    engine::anim::Animator* briefAnimator = nullptr;
    engine::ui::Text* briefText = nullptr;
    engine::anim::Animator* endMessage = nullptr;
    engine::SceneObject* endPanelObject = nullptr;
    RecordingEndPanel* endPanel = nullptr;
    std::shared_ptr<engine::Template> levelTemplate;
    engine::SceneObject* level = nullptr;
    hivebreak::ChallengeManager* manager = nullptr;
};

} // namespace hbtest
