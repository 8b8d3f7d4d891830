#include "app/MissionReport.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Quoting.h"
#include "flow/LevelSelectionScript.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"

namespace app {

using hivebreak::ChallengeManager;

std::string MissionReport::describe(std::uint64_t seed) {
    engine::Engine& e = engine::Engine::instance();
    nlohmann::ordered_json j;
    j["frames"] = e.time().frameCount();
    j["seed"] = seed;
    ChallengeManager* m = ChallengeManager::find();
    if (!m) {
        j["mission"] = nullptr;
        return j.dump(2) + "\n";
    }
    engine::SceneObject* player = e.findWithTag(hivebreak::tags::Player);
    // A mission is decided once the manager has judged it; before that the result is open.
    const bool decided = m->isGameDone || (m->endPanel && m->endPanel->activeSelf()) || m->shouldLoadUnlockPanel;
    nlohmann::ordered_json mission;
    auto* chooser = hivebreak::LevelSelectionScript::instance();
    mission["level"] = chooser ? chooser->levelName : m->object().name();
    mission["displayName"] = m->displayName;
    mission["mode"] = std::string(ChallengeManager::name(m->selectedMode));
    mission["result"] = decided ? nlohmann::ordered_json(std::string(ChallengeManager::name(m->result))) : nullptr;
    mission["failed"] = m->isGameFailed;
    mission["kills"] = m->totalKills;
    mission["time"] = m->remainingTime;
    mission["shots"] = m->ammoUsed;
    // A character that left by teleport after a win is gone but alive; a death fails the
    // mission (or ends an endless run).
    const bool leftAfterWin =
        m->isGameDone && !m->isGameFailed && m->result == ChallengeManager::ChallengeResult::cleared && !m->isEndless();
    mission["alive"] = (player != nullptr && player->activeInHierarchy()) || leftAfterWin;
    mission["activeEnemies"] = m->activeEnemies;
    j["mission"] = mission;
    return j.dump(2) + "\n";
}

engine::Status<std::string> MissionReport::write(const std::filesystem::path& file, std::uint64_t seed) {
    const std::string text = describe(seed);
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out << text;
        out.flush();
    }
    if (!out)
        return "cannot write the report file " + engine::quote(file.string()) + ": " +
               (errno ? std::strerror(errno) : "the write failed");
    return {};
}

} // namespace app
