#pragma once
#include <string>

#include "GameFixture.h"
#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"

namespace hbtest {

// The real mission interface over a bare mission: an object tagged "Map" with a manager whose
// fields the test sets (the manager's own rules are not what these tests look at).
class MissionUiFixture : public GameFixture {
protected:
    using Mode = hivebreak::ChallengeManager::LevelMode;
    using Result = hivebreak::ChallengeManager::ChallengeResult;

    MissionUiFixture() {
        engine::SceneObject& map = engine().createObject("Level");
        map.setTag("Map");
        manager = map.addComponent<hivebreak::ChallengeManager>();
    }

    // Places the interface; the manager's mode should be set first, as a level sets it.
    engine::SceneObject& placeInterface() {
        ui = spawn("Prefabs/Mission/Interface");
        return *ui;
    }
    engine::SceneObject* at(const std::string& path) const { return ui ? ui->find(path) : nullptr; }
    std::string textAt(const std::string& path) const {
        engine::SceneObject* o = at(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }

    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* ui = nullptr;
};

} // namespace hbtest
