/*
 * Builds a JSON summary of the current mission from the challenge manager, the level chooser, the
 * player and, when given, the run referee, and can write it to a file. Values the run has not
 * settled appear as null, and the referee's entries are present only with a referee. The cause of
 * a loss is worked out separately, from the most specific evidence to the least.
 */
#include "app/MissionReport.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Quoting.h"
#include "app/RunReferee.h"
#include "flow/LevelSelectionScript.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "player/PlayerScript.h"

namespace app {

using hivebreak::ChallengeManager;

namespace {

// Why a mission was not won, in a few words; null for a win.
nlohmann::ordered_json causeOf(const ChallengeManager& m, bool decided, const RunReferee* referee) {
    using M = ChallengeManager::LevelMode;
    // The order of the tests matters: a stalled run is usually undecided too, and would otherwise
    // be reported as still playing.
    if (referee && referee->stalled()) return "stalled";
    if (!decided) return "still playing at the last frame";
    // An endless run always ends in a death, though it is reported cleared.
    const bool lost = m.isGameFailed || m.result != ChallengeManager::ChallengeResult::cleared || m.isEndless();
    if (!lost) return nullptr;
    auto* character = engine::Engine::instance().findComponent<hivebreak::PlayerScript>(true);
    // A recorded killer comes before the mode's own reason, so a character killed in a TimeLimit
    // mission gives "killed by ...", not "out of time".
    if (character && !character->killedBy.empty()) return "killed by " + character->killedBy;
    // With no killer known, the cause is inferred from what the mode limits; modes without an
    // entry give plain "lost".
    switch (m.selectedMode) {
    case M::AmmoLimit: return "out of ammunition";
    case M::TimeLimit: return "out of time";
    case M::PortalTouch: return "too many enemies through the teleporters";
    case M::BodyGuard: return "the ally was caught";
    default: return "lost";
    }
}

} // namespace

std::string MissionReport::describe(std::uint64_t seed, const RunReferee* referee) {
    engine::Engine& e = engine::Engine::instance();
    nlohmann::ordered_json j;
    j["frames"] = e.time().frameCount();
    j["seed"] = seed;
    ChallengeManager* m = ChallengeManager::find();
    if (!m) {
        // Without a manager the report still holds the frame count and seed, and returns before
        // anything below dereferences `m`.
        j["mission"] = nullptr;
        return j.dump(2) + "\n";
    }
    engine::SceneObject* player = e.findWithTag(hivebreak::tags::Player);
    // A mission is decided once the manager has judged it; before that the result is open.
    const bool decided = RunReferee::isDecided(*m);
    nlohmann::ordered_json mission;
    auto* chooser = hivebreak::LevelSelectionScript::instance();
    // Without a chooser, the name of the manager's own object stands in for the level name.
    mission["level"] = chooser ? chooser->levelName : m->object().name();
    mission["displayName"] = m->displayName;
    mission["mode"] = std::string(ChallengeManager::name(m->selectedMode));
    // The manager's result is shown only once decided; until then null keeps a reader from taking
    // its current value as final.
    mission["result"] = decided ? nlohmann::ordered_json(std::string(ChallengeManager::name(m->result))) : nullptr;
    mission["failed"] = m->isGameFailed;
    mission["kills"] = m->totalKills;
    // This is the manager's `remainingTime`; how long the mission took is the separate "seconds"
    // entry from the referee.
    mission["time"] = m->remainingTime;
    mission["shots"] = m->ammoUsed;
    // A character that left by teleport after a win is gone but alive; a death fails the
    // mission (or ends an endless run).
    const bool leftAfterWin =
        m->isGameDone && !m->isGameFailed && m->result == ChallengeManager::ChallengeResult::cleared && !m->isEndless();
    mission["alive"] = (player != nullptr && player->activeInHierarchy()) || leftAfterWin;
    mission["activeEnemies"] = m->activeEnemies;
    mission["cause"] = causeOf(*m, decided, referee);
    if (referee) {
        mission["stalled"] = referee->stalled();
        const double took = referee->missionSeconds();
        // A negative time from the referee means there is no duration to report, and becomes null
        // rather than a number.
        mission["seconds"] = took < 0.0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(took);
        mission["longestIdle"] = referee->longestIdle();
    }
    j["mission"] = mission;
    return j.dump(2) + "\n";
}

engine::Status<std::string> MissionReport::write(const std::filesystem::path& file, std::uint64_t seed,
                                                 const RunReferee* referee) {
    const std::string text = describe(seed, referee);
    // Cleared first, so the message below cannot quote an error left by an earlier, unrelated
    // call.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out << text;
        // Flushed before the check, since buffered text may reach the disk only now; a full disk
        // would otherwise go unnoticed until the destructor, which reports nothing.
        out.flush();
    }
    // Covers both a failed open and a failed write. When `errno` is still 0, a general text is
    // used instead of strerror's message for "no error".
    if (!out)
        return "cannot write the report file " + engine::quote(file.string()) + ": " +
               (errno ? std::strerror(errno) : "the write failed");
    return {};
}

} // namespace app
