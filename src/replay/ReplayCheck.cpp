/*
 * Runs three checks and returns the message of the first that fails: game version, level hash,
 * then the replay's settings. The version goes first, so a replay from another version is refused
 * before its level is looked at.
 */
#include "replay/ReplayCheck.h"

#include "engine/Quoting.h"
#include "replay/ReplaySettings.h"
#include "replay/StateHash.h"

namespace replay {

std::string ReplayCheck::problem(const ReplayFile& replay, const std::string& file) {
    using engine::quote;
    if (replay.version != HB_VERSION)
        return "the replay " + quote(file) + " was recorded by Hivebreak " + quote(replay.version) + " and this is " +
               HB_VERSION + ": it would not play the same";
    // Hashes the level as it is now; a level that cannot be hashed gives its own error here,
    // before the comparison with the recorded hash.
    auto fingerprint = StateHash::ofLevel(replay.level);
    if (!fingerprint) return "the replay " + quote(file) + " cannot be played: " + fingerprint.error();
    if (fingerprint.value() != replay.levelHash)
        return "the replay " + quote(file) + " was recorded on another version of the level " + quote(replay.level) +
               ": it would not play the same";
    if (std::string why = ReplaySettings::problem(replay); !why.empty())
        return "the replay " + quote(file) + " cannot be played: " + why;
    return {};
}

} // namespace replay
