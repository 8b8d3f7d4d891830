#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace replay {

// Fingerprints for replays: of a level file, and of the state a mission ends in.
class StateHash {
public:
    // 64-bit FNV-1a of `bytes`.
    static std::uint64_t ofBytes(std::string_view bytes, std::uint64_t start = 0xcbf29ce484222325ull);
    // The fingerprint of level `level`'s file ("Mayan/01": Prefabs/Levels/Mayan/01.json) in the
    // live engine's assets; an error naming the level when it cannot be read.
    static engine::Result<std::uint64_t, std::string> ofLevel(const std::string& level);
    // The live mission's state: the frame from the mission's start (`missionFrame`), the
    // character's position, each enemy's position and life, kills, shots, time, the result and
    // the random source. Any drift in a replay shows here. Precondition: a live engine.
    static std::uint64_t ofMission(std::int64_t missionFrame);
};

} // namespace replay
