/*
 * Reduces data to one 64-bit number by xoring in a byte and multiplying, so the order of the input
 * counts as much as its values. A level's file is found, read whole and passed to ofBytes; a
 * mission's live state is fed value by value into a Mixer.
 */
#include "replay/StateHash.h"

#include <bit>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Quoting.h"
#include "enemies/EnemyLife.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"

namespace replay {
namespace {

// Feeds values into a running FNV-1a hash, byte by byte in little-endian order.
struct Mixer {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    }
    // Hashes the exact bits, so a difference in the last binary digit shows, and 0.0 and -0.0
    // differ.
    void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    // Only x and y count; z is left out.
    void add(engine::Vec3 p) {
        add(p.x);
        add(p.y);
    }
};

} // namespace

// Passing an earlier result as `start` continues it: ofBytes("b", ofBytes("a")) equals
// ofBytes("ab"). Empty input returns `start`.
std::uint64_t StateHash::ofBytes(std::string_view bytes, std::uint64_t start) {
    std::uint64_t h = start;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

engine::Result<std::uint64_t, std::string> StateHash::ofLevel(const std::string& level) {
    auto file = engine::Engine::instance().resources().fileFor("Prefabs/Levels/" + level, ".json");
    if (!file) return "the level " + engine::quote(level) + " has no file: " + file.error().describe();
    // Binary mode keeps line endings as stored, so the bytes are hashed untranslated.
    std::ifstream in(file.value(), std::ios::binary);
    if (!in) return "the level file " + engine::quote(file.value().string()) + " cannot be read";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ofBytes(bytes.str());
}

std::uint64_t StateHash::ofMission(std::int64_t missionFrame) {
    engine::Engine& e = engine::Engine::instance();
    Mixer m;
    m.add(static_cast<std::uint64_t>(missionFrame));
    if (engine::SceneObject* player = e.findWithTag(hivebreak::tags::Player)) m.add(player->transform().position());
    else m.add(~std::uint64_t{0});
    // Enemies are mixed in the order findComponents gives them; the same enemies in another order
    // give another hash.
    for (hivebreak::EnemyLife* enemy : e.findComponents<hivebreak::EnemyLife>()) {
        m.add(enemy->object().transform().position());
        m.add(enemy->lifePoints);
    }
    if (const hivebreak::ChallengeManager* c = hivebreak::ChallengeManager::find()) {
        m.add(static_cast<std::uint64_t>(c->totalKills));
        m.add(static_cast<std::uint64_t>(c->ammoUsed));
        m.add(c->remainingTime);
        m.add(static_cast<std::uint64_t>(c->result));
        m.add(static_cast<std::uint64_t>(c->isGameFailed));
    }
    for (std::uint64_t w : e.random().state()) m.add(w);
    return m.h;
}

} // namespace replay
